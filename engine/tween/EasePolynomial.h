#pragma once
// The power eases as inline functions: EaseValue uses them, and the tweener's update of plain
// moves evaluates them in place, so both give the same bits without a call per tween.
#include "engine/tween/Ease.h"

namespace engine::detail {

inline float EaseInQuad(float t) {
    return t * t;
}
inline float EaseOutQuad(float t) {
    return -t * (t - 2);
}
inline float EaseInOutQuad(float t) {
    return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
}
inline float EaseInCubic(float t) {
    return t * t * t;
}
inline float EaseOutCubic(float t) {
    const float u = t - 1;
    return u * u * u + 1;
}
inline float EaseInOutCubic(float t) {
    if (t < 0.5f) return 4 * t * t * t;
    const float u = 2 * t - 2;
    return 0.5f * u * u * u + 1;
}

// The ease for t in [0, 1]: the power eases inline, every other one through EaseValue.
inline float EaseInline(Ease ease, float t, float overshoot, float period) {
    if (ease == Ease::Unset) ease = kDefaultEase;
    switch (ease) {
        case Ease::OutQuad:
            return EaseOutQuad(t);
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return EaseInQuad(t);
        case Ease::InOutQuad:
            return EaseInOutQuad(t);
        case Ease::InCubic:
            return EaseInCubic(t);
        case Ease::OutCubic:
            return EaseOutCubic(t);
        case Ease::InOutCubic:
            return EaseInOutCubic(t);
        default:
            return EaseValue(ease, t, overshoot, period);
    }
}

}  // namespace engine::detail
