#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
Engine::Clock* ClockOrNull() {
    return Engine::Exists() ? &Engine::Current().clock() : nullptr;
}
}  // namespace

float Time::time() {
    auto* c = ClockOrNull();
    if (!c) return 0;
    return c->inFixedStep ? c->fixedTime : c->time;
}
float Time::unscaledTime() {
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
float Time::fixedDeltaTime() {
    auto* c = ClockOrNull();
    return c ? c->fixedDeltaTime : 0.02f;
}
float Time::fixedTime() {
    auto* c = ClockOrNull();
    return c ? c->fixedTime : 0;
}
float Time::timeScale() {
    auto* c = ClockOrNull();
    return c ? c->timeScale : 1;
}
void Time::SetTimeScale(float scale) {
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
