#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class System;
class World;

struct EngineConfig {
    std::filesystem::path dataDir;        // editor data (data/)
    std::filesystem::path persistentDir;  // the player's files
    std::uint32_t seed = 1;
    int maxFixedStepsPerFrame = 8;
    float maximumDeltaTime = 1.0f / 3.0f;
};

// The frame loop. Stepped from outside: the app in real time, tests with a fixed clock.
// Only one engine exists at a time; it is the current world's owner.
class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    // One frame of `unscaledDelta` seconds. A delta that is negative or not finite is refused with a
    // warning (no frame).
    void Step(float unscaledDelta);
    // Steps `frames` frames of `dt` each; stops early when the app asked to quit.
    void Run(int frames, float dt);

    // OnApplicationQuit for every behaviour, then the quitting notification. Idempotent.
    void Quit();
    bool quitRequested() const { return _quitRequested; }
    // What the process should exit with; the first non-zero code asked for stays.
    int exitCode() const { return _exitCode; }
    void SetExitCode(int code) {
        if (_exitCode == 0) _exitCode = code;
    }
    bool hasQuit() const { return _hasQuit; }
    // True while Step runs (game code is being called from inside a frame).
    bool stepping() const { return _stepping; }

    World& world() { return *_world; }
    const EngineConfig& config() const { return _config; }

    // What accumulates is kept in double precision: a float clock drifts within hours and stops
    // advancing a 60 Hz frame after 2^19 s.
    struct Clock {
        double realtime = 0, time = 0, unscaledTime = 0, fixedTime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0;
        float fixedDeltaTime = 0.02f, timeScale = 1;
        double accumulator = 0;
        std::int64_t frameCount = 0;
        bool inFixedStep = false;
        int targetFrameRate = -1;
        bool focused = true, paused = false;
    };
    Clock& clock() { return _clock; }

    Event<> quitting;  // Application::quitting()

private:
    friend class Application;
    void RunFrame(float unscaledDelta);
    void RunSystems(void (System::*phase)());

    EngineConfig _config;
    Clock _clock;
    std::unique_ptr<World> _world;
    std::vector<System*> _phaseSystems;  // the systems of the phase being run
    bool _quitRequested = false;
    int _exitCode = 0;
    bool _hasQuit = false;
    bool _stepping = false;
};

}  // namespace engine
