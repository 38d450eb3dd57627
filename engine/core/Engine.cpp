#include "engine/core/Engine.h"

#include <cassert>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"

namespace engine {

namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(EngineConfig config) : _config(std::move(config)) {
    assert(!g_engine && "only one engine at a time");
    g_engine = this;
    _clock.fixedDeltaTime = 0.02f;
    Random::InitState(_config.seed);
    _world = std::make_unique<World>();
}

Engine::~Engine() {
    _world.reset();
    g_engine = nullptr;
}

Engine& Engine::Current() {
    assert(g_engine && "no engine is running");
    return *g_engine;
}

bool Engine::Exists() {
    return g_engine != nullptr;
}

void Engine::RunSystems(void (System::*phase)()) {
    // Systems created during a phase join from the next one. Creating one re-sorts the list, which
    // would shift the systems under an index loop (one runs twice, another not at all), so walk a
    // copy; the buffer is kept, so a steady frame allocates nothing.
    _phaseSystems.assign(_world->systems().begin(), _world->systems().end());
    for (System* s : _phaseSystems)
        (s->*phase)();
}

void Engine::Step(float unscaledDelta) {
    assert(!_stepping && "Engine::Step is not re-entrant");
    if (_hasQuit) return;
    _stepping = true;
    Clock& c = _clock;
    if (unscaledDelta < 0) unscaledDelta = 0;
    ++c.frameCount;
    c.realtime += unscaledDelta;
    c.unscaledDeltaTime = unscaledDelta;
    c.unscaledTime += unscaledDelta;
    c.deltaTime = std::min(unscaledDelta, _config.maximumDeltaTime) * c.timeScale;
    c.time += c.deltaTime;

    World& w = *_world;
    w.RunPendingStarts();

    c.accumulator += c.deltaTime;
    int steps = 0;
    while (c.accumulator >= c.fixedDeltaTime - 1e-7f && steps < _config.maxFixedStepsPerFrame) {
        c.accumulator -= c.fixedDeltaTime;
        c.fixedTime += c.fixedDeltaTime;
        c.inFixedStep = true;
        w.RunPendingStarts();
        w.DispatchFixedUpdate();
        RunSystems(&System::FixedStep);
        c.inFixedStep = false;
        ++steps;
    }
    if (steps == _config.maxFixedStepsPerFrame) c.accumulator = std::min(c.accumulator, c.fixedDeltaTime);
    if (c.accumulator < 0) c.accumulator = 0;

    w.RunPendingStarts();
    RunSystems(&System::PreUpdate);
    w.DispatchUpdate();
    RunSystems(&System::Update);
    w.DispatchLateUpdate();
    RunSystems(&System::LateUpdate);
    RunSystems(&System::EndOfFrame);
    w.ProcessDestroys();
    RunSystems(&System::FrameEnd);
    _stepping = false;
    if (_quitRequested) Quit();
}

void Engine::Run(int frames, float dt) {
    for (int i = 0; i < frames && !_hasQuit; ++i)
        Step(dt);
}

void Engine::Quit() {
    _quitRequested = true;
    if (_stepping || _hasQuit) return;
    _hasQuit = true;
    _world->DispatchApplicationQuit();
    quitting.Invoke();
    RunSystems(&System::FrameEnd);
}

}  // namespace engine
