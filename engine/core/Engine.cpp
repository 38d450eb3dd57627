/*
 * Runs the game frame by frame around one global engine that owns the world. Step refuses bad
 * deltas, then RunFrame moves the clocks, spends scaled time in fixed steps, and goes on through
 * the update, late-update and end phases, calling the world and then the systems for most of them.
 * RunSystems catches what a system throws, so later systems and phases still run. A quit asked for
 * during a frame waits until that frame is over.
 */
#include "engine/core/Engine.h"
#include "engine/core/World.h"

#include <cxxabi.h>

#include <cassert>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <string>
#include <typeinfo>

#include "engine/core/Application.h"
#include "engine/core/CallbackScope.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"

namespace engine {

namespace {
Engine* g_engine = nullptr;

std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    // __cxa_demangle allocates with malloc, so its result is released with free, which also
    // accepts the null of a failed call.
    std::free(readable);
    return name;
}
}  // namespace

Engine::Engine(EngineConfig config) : _config(std::move(config)) {
    assert(!g_engine && "only one engine at a time");
    // Set before the world is built, so code run by its construction can already call Current();
    // world() has nothing to return until then.
    g_engine = this;
    _clock.fixedDeltaTime = 0.02f;
    Random::InitState(_config.seed);
    _world = std::make_unique<World>();
}

Engine::~Engine() {
    // The world goes first, while Current() still works for whatever its teardown calls.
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
    for (System* s : _phaseSystems) {
        // Game code called by a system (a tween's callback, a scene-loaded listener) may throw; the
        // rest of the frame still runs.
        try {
            (s->*phase)();
        } catch (const std::exception& e) {
            Debug::LogException(
                fmt::format("{0} threw in its frame phase: {1}", TypeName(typeid(*s)), e.what()));
        } catch (...) {
            Debug::LogException(fmt::format("{0} threw in its frame phase", TypeName(typeid(*s))));
        }
    }
}

void Engine::Step(float unscaledDelta) {
    assert(!_stepping && "Engine::Step is not re-entrant");
    if (_hasQuit) return;
    // NaN passes a plain < 0 test, and once added to the running clocks it would never leave them.
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0) {
        Debug::LogWarning("Engine.Step: a frame of {0} s refused; a frame lasts a finite time of 0 s or more",
                          unscaledDelta);
        return;
    }
    {
        // Objects destroyed at once during the frame are freed when it ends.
        const CallbackScope scope;
        struct SteppingFlag {
            bool& on;
            explicit SteppingFlag(bool& flag) : on(flag) { on = true; }
            ~SteppingFlag() { on = false; }
        } stepping(_stepping);
        RunFrame(unscaledDelta);
    }
    if (_quitRequested) Quit();
}

void Engine::RunFrame(float unscaledDelta) {
    Clock& c = _clock;
    ++c.frameCount;
    c.realtime += unscaledDelta;
    c.unscaledDeltaTime = unscaledDelta;
    c.unscaledTime += unscaledDelta;
    // The cap comes before the scale: a 0.5 s frame at timeScale 2 gives about 0.667 s, while the
    // unscaled clocks advance the full 0.5 s.
    c.deltaTime = std::min(unscaledDelta, _config.maximumDeltaTime) * c.timeScale;
    c.time += c.deltaTime;

    World& w = *_world;
    w.RunPendingStarts();

    c.accumulator += c.deltaTime;
    int steps = 0;
    // The small tolerance lets a step run when rounding leaves the accumulator just short of it.
    while (c.accumulator >= c.fixedDeltaTime - 1e-7 && steps < _config.maxFixedStepsPerFrame) {
        c.accumulator -= c.fixedDeltaTime;
        c.fixedTime += c.fixedDeltaTime;
        c.inFixedStep = true;
        w.RunPendingStarts();
        w.DispatchFixedUpdate();
        RunSystems(&System::FixedStep);
        c.inFixedStep = false;
        ++steps;
    }
    // At the step limit the backlog is dropped to one step at most: with the defaults, a 0.25 s
    // frame runs 8 steps (0.16 s) and the remaining 0.09 s becomes 0.02 s.
    if (steps == _config.maxFixedStepsPerFrame)
        c.accumulator = std::min(c.accumulator, static_cast<double>(c.fixedDeltaTime));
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
}

void Engine::Run(int frames, float dt) {
    for (int i = 0; i < frames && !_hasQuit; ++i)
        Step(dt);
}

void Engine::Quit() {
    _quitRequested = true;
    // Inside a frame only the request is kept, and Step calls again once the frame ends.
    if (_stepping || _hasQuit) return;
    _hasQuit = true;
    const CallbackScope scope;
    _world->DispatchApplicationQuit();
    try {
        quitting.Invoke();
    } catch (const std::exception& e) {
        Debug::LogException(fmt::format("a quitting listener threw: {0}", e.what()));
    } catch (...) {
        Debug::LogException("a quitting listener threw");
    }
    RunSystems(&System::FrameEnd);
}

}  // namespace engine
