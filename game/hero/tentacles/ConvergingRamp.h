#pragma once
#include <algorithm>

namespace Gorvane::Unit::MainHero::Tentacle {

// One frame of the tentacles' easing ramps: the remaining time shrinks while the elapsed time grows, so
// a ramp is slow at first, fast at the end and done after about half its time. Returns the progress
// to show this frame, 0..1. Once the two times meet the progress is 1, so a long frame never divides
// by zero nor falls back to the start.
inline float ConvergingStep(float& time, float& elapsed, float dt) {
    time -= dt;
    const float before = elapsed;
    elapsed += dt;
    if (time <= elapsed) return 1;
    return std::clamp(before / time, 0.0f, 1.0f);
}

}  // namespace Gorvane::Unit::MainHero::Tentacle
