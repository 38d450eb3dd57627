/*
 * Reads the clock of the running engine through ClockOrNull, so with no engine each reading
 * returns a fixed default instead of failing. Scaled time and delta switch to their fixed
 * counterparts while inFixedStep is set, which lets the same gameplay code run in either kind of
 * update. SetTimeScale is the one function here that writes to the clock.
 */
#include "engine/core/Time.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
Engine::Clock* ClockOrNull() {
    return Engine::Exists() ? &Engine::Current().clock() : nullptr;
}
}  // namespace

float Time::time() {
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    auto* c = ClockOrNull();
    if (!c) return 0;
    return c->inFixedStep ? c->fixedTime : c->time;
}
float Time::unscaledTime() {
    return static_cast<float>(unscaledTimeAsDouble());
}
double Time::unscaledTimeAsDouble() {
    auto* c = ClockOrNull();
    return c ? c->unscaledTime : 0;
}
float Time::deltaTime() {
    auto* c = ClockOrNull();
    if (!c) return 0;
    return c->inFixedStep ? c->fixedDeltaTime : c->deltaTime;
}
float Time::unscaledDeltaTime() {
    auto* c = ClockOrNull();
    return c ? c->unscaledDeltaTime : 0;
}
// The default is 0.02 and not 0, so code that divides by the step still gets a finite result with
// no engine.
float Time::fixedDeltaTime() {
    auto* c = ClockOrNull();
    return c ? c->fixedDeltaTime : 0.02f;
}
float Time::fixedTime() {
    return static_cast<float>(fixedTimeAsDouble());
}
double Time::fixedTimeAsDouble() {
    auto* c = ClockOrNull();
    return c ? c->fixedTime : 0;
}
float Time::timeScale() {
    auto* c = ClockOrNull();
    return c ? c->timeScale : 1;
}
void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale)) {
        // A NaN scale would make game time NaN for good, and every timed wait endless.
        Debug::LogWarning("Time.timeScale: {0} refused; the scale stays {1}", scale, timeScale());
        return;
    }
    // A scale of -0.5 is stored as 0 and 2 is stored as 2; with no engine the value is dropped.
    if (auto* c = ClockOrNull()) c->timeScale = scale < 0 ? 0 : scale;
}
std::int64_t Time::frameCount() {
    auto* c = ClockOrNull();
    return c ? c->frameCount : 0;
}
double Time::realtimeSinceStartup() {
    auto* c = ClockOrNull();
    return c ? c->realtime : 0;
}
bool Time::inFixedTimeStep() {
    auto* c = ClockOrNull();
    return c && c->inFixedStep;
}
float Time::maximumDeltaTime() {
    return Engine::Exists() ? Engine::Current().config().maximumDeltaTime : 1.0f / 3;
}

}  // namespace engine
