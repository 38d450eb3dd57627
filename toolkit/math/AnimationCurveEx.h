#pragma once
#include "engine/anim/AnimationCurve.h"

namespace Quarn::Extentions {

class AnimationCurveEx {
public:
    // Time of the first and last key; 0 for a curve without keys.
    static float GetMinTime(const engine::AnimationCurve& curve) {
        return curve.length() > 0 ? curve.keys().front().time : 0.0f;
    }
    static float GetMaxTime(const engine::AnimationCurve& curve) {
        return curve.length() > 0 ? curve.keys().back().time : 0.0f;
    }
};

}  // namespace Quarn::Extentions
