/*
 * Evaluates up to three axis curves at one clamped time, leaving an axis at its start value when
 * it is off or its curve is empty.
 */
#include "toolkit/animation/AnimateCurves.h"

namespace Quarn::Animation {

namespace {
void Apply(bool use, const engine::AnimationCurve& curve, float t, float& axis) {
    if (use && curve.length() > 0) axis = curve.Evaluate(t);
}
}  // namespace

engine::Vector3 AnimateCurves::Evaluate(const engine::Vector3& start, float t) const {
    // For example, t = 1.3 samples the curves at 1.
    t = engine::Mathf::Clamp01(t);
    engine::Vector3 out = start;
    Apply(useX, curveX, t, out.x);
    Apply(useY, curveY, t, out.y);
    Apply(useZ, curveZ, t, out.z);
    return out;
}

}  // namespace Quarn::Animation
