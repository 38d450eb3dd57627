/*
 * Maps a tween's progress t, normally 0 to 1, to an eased value by one formula per Ease. EaseValue
 * selects the formula; bounce and elastic curves use the helpers here, and the quadratic and cubic
 * ones come from EasePolynomial.h. There is no state, so the result depends on the arguments
 * alone. `overshoot` has two roles: the amplitude for elastic curves and the pull-back strength
 * for back curves.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/tween/EasePolynomial.h"

namespace engine {

namespace {
constexpr float kHalfPi = Mathf::PI * 0.5f;
constexpr float kTwoPi = Mathf::PI * 2.0f;

float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float Elastic(float t, float amplitude, float period, bool out) {
    if (t <= 0) return 0;
    // The end is returned exactly because the decaying swing has not died out: at t = 1 its factor
    // is still 2^-10, about 0.001.
    if (t >= 1) return 1;
    if (period == 0) period = 0.3f;
    float s;
    // asin needs 1 / amplitude to be at most 1, so smaller amplitudes are raised to 1, where the
    // shift is a quarter period. The shift makes the swing cancel the 1 at the start; amplitude 2
    // gives period / 12.
    if (amplitude < 1) {
        amplitude = 1;
        s = period / 4;
    } else {
        s = period / kTwoPi * std::asin(1 / amplitude);
    }
    if (out) return amplitude * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / period) + 1;
    t -= 1;
    return -(amplitude * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / period));
}

float InOutElastic(float t, float amplitude, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (period == 0) period = 0.45f;
    float s;
    if (amplitude < 1) {
        amplitude = 1;
        s = period / 4;
    } else {
        s = period / kTwoPi * std::asin(1 / amplitude);
    }
    // Runs from -1 to 1, with a growing swing before 0 and a fading one after it. Both halves give
    // 0.5 at 0.
    t = t * 2 - 1;
    if (t < 0) return -0.5f * (amplitude * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / period));
    return amplitude * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / period) * 0.5f + 1;
}
}  // namespace

float EaseValue(Ease ease, float t, float overshoot, float period) {
    switch (ease) {
        case Ease::Unset:
            // kDefaultEase must not be Unset itself, or this call would never end.
            return EaseValue(kDefaultEase, t, overshoot, period);
        case Ease::Linear:
        case Ease::ByCurve:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(Mathf::PI * t) - 1);
        case Ease::InQuad:
            return detail::EaseInQuad(t);
        case Ease::OutQuad:
            return detail::EaseOutQuad(t);
        case Ease::InOutQuad:
            return detail::EaseInOutQuad(t);
        case Ease::InCubic:
            return detail::EaseInCubic(t);
        case Ease::OutCubic:
            return detail::EaseOutCubic(t);
        case Ease::InOutCubic:
            return detail::EaseInOutCubic(t);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            // u runs from -1 to 0, so the curve slows down into 1: t = 0.5 gives 1 - 0.0625 =
            // 0.9375.
            const float u = t - 1;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            const float u = t - 1;
            return 1 - 8 * u * u * u * u;
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            const float u = t - 1;
            return u * u * u * u * u + 1;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16 * t * t * t * t * t;
            // At t = 0.5, u is -1 and this gives 0.5, the same as 16 * t^5 in the first half.
            const float u = 2 * t - 2;
            return 0.5f * u * u * u * u * u + 1;
        }
        case Ease::InExpo:
            // The power alone would start at 2^-10 instead of 0; OutExpo has the same gap at its
            // end.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
        case Ease::InCirc:
            // The max keeps sqrt from returning NaN when t lies slightly above 1.
            return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::OutCirc: {
            const float u = t - 1;
            return std::sqrt(std::max(0.0f, 1 - u * u));
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t)));
            const float u = 2 * t - 2;
            return 0.5f * (std::sqrt(std::max(0.0f, 1 - u * u)) + 1);
        }
        case Ease::InElastic:
            return Elastic(t, overshoot, period, false);
        case Ease::OutElastic:
            return Elastic(t, overshoot, period, true);
        case Ease::InOutElastic:
            return InOutElastic(t, overshoot, period);
        case Ease::InBack:
            // Dips below 0 first: with overshoot 1, t = 0.25 gives 0.0625 * (0.5 - 1) = -0.03125.
            return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((overshoot + 1) * u + overshoot) + 1;
        }
        case Ease::InOutBack: {
            const float s = overshoot * 1.525f;
            float u = t * 2;
            // Both halves give 0.5 at t = 0.5 whatever s is, so the overshoot can change without a
            // jump in the middle.
            if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
            u -= 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) * 0.5f : OutBounce(2 * t - 1) * 0.5f + 0.5f;
    }
    // Reached only when `ease` holds a number that none of the cases names.
    return t;
}

}  // namespace engine
