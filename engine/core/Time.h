#pragma once
#include <cstdint>

namespace engine {

// Frame clock. All values in seconds. Set by the frame loop; read anywhere.
class Time {
public:
    static float time();  // scaled game time at the start of this frame (fixed time in FixedUpdate)
    static float unscaledTime();
    static float deltaTime();  // scaled; the fixed step inside FixedUpdate
    static float unscaledDeltaTime();
    static float fixedDeltaTime();  // 0.02
    static float fixedTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static std::int64_t frameCount();
    static double realtimeSinceStartup();
    static bool inFixedTimeStep();
    // Upper bound of scaled delta in one frame, so a long frame can not spiral.
    static float maximumDeltaTime();
};

}  // namespace engine
