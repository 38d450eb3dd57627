#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"

namespace Quarn::Animation {

// Three optional axis curves over a normalised time. An axis that is off, or whose curve has no
// keys, keeps the value it is given.
struct AnimateCurves {
    bool useX = false;
    engine::AnimationCurve curveX;
    bool useY = false;
    engine::AnimationCurve curveY;
    bool useZ = false;
    engine::AnimationCurve curveZ;

    // `start` with each live axis replaced by its curve at t (clamped to 0..1).
    engine::Vector3 Evaluate(const engine::Vector3& start, float t) const;
    engine::Vector3 Evaluate(float t) const { return Evaluate(engine::Vec3::zero, t); }
    engine::Vector3 EvaluateForMultiply(float t) const { return Evaluate(engine::Vec3::one, t); }

    template <class V>
    void Fields(V& v) {
        v("useX", useX);
        v("curveX", curveX);
        v("useY", useY);
        v("curveY", curveY);
        v("useZ", useZ);
        v("curveZ", curveZ);
    }
};

}  // namespace Quarn::Animation
