#pragma once
// The standard easing equations (Penner's), each in, out and in-out.
#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
    Unset = 0,  // a tween made without an ease gets kDefaultEase
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    ByCurve,  // an editor curve (Tween::SetEase(const AnimationCurve&))
};

// The ease every tween uses when none is named.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Overshoot of the back eases and amplitude/period of the elastic ones when none is given.
inline constexpr float kDefaultOvershoot = 1.70158f;
inline constexpr float kDefaultPeriod = 0.0f;  // 0: 0.3 of the duration (in-out: 0.45)

// Eased progress for t in [0, 1]. `overshoot` drives back and elastic amplitude, `period` elastic.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = kDefaultPeriod);

}  // namespace engine
