#pragma once
#include <cstdint>

namespace engine {

// Frame clock. All values in seconds. Set by the frame loop; read anywhere. The clock accumulates in
// double precision; the float readings are for per-frame arithmetic, the AsDouble ones for anything
// that compares or schedules across a long run.
class Time {
public:
    static float time();  // scaled game time at the start of this frame (fixed time in FixedUpdate)
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float deltaTime();  // scaled; the fixed step inside FixedUpdate
    static float unscaledDeltaTime();
    static float fixedDeltaTime();  // 0.02
    static float fixedTime();
    static double fixedTimeAsDouble();
    static float timeScale();
    // A negative scale stops time (0); one that is not a number or infinite is refused with a warning.
    static void SetTimeScale(float scale);
    static std::int64_t frameCount();
    static double realtimeSinceStartup();
    static bool inFixedTimeStep();
    // Upper bound of scaled delta in one frame, so a long frame can not spiral.
    static float maximumDeltaTime();
};

}  // namespace engine
