#include "app/GameLoop.h"

#include <chrono>
#include <optional>
#include <system_error>
#include <thread>

#include "app/SceneMemory.h"
#include "app/autoplay/AutoplayBot.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Tessik.h"
#include "engine/scene/SceneManager.h"
#include "framework/debug/DebugConsole.h"
#include "game/GameTypes.h"
#include "game/services/TessikApp.h"

namespace gorvane {

namespace {
// Frame length when the game sets no target frame rate: the phone's usual 60 Hz.
constexpr int kDefaultFrameRate = 60;

const char* ModeName(engine::LoadSceneMode mode) {
    return mode == engine::LoadSceneMode::Additive ? "additive" : "single";
}

// What the player sees of the boot and of every scene change in the log. `unloaded` is set when a
// scene goes.
void LogSceneChanges(bool& unloaded) {
    engine::SceneManager::sceneLoaded().AddListener([](engine::Scene scene, engine::LoadSceneMode mode) {
        engine::Debug::Log("gorvane: scene '{0}' loaded ({1}, build index {2}, {3} root objects)",
                           scene.name(), ModeName(mode), scene.buildIndex(), scene.rootCount());
    });
    // The untitled scene the engine starts with goes unmentioned.
    engine::SceneManager::sceneUnloaded().AddListener([&unloaded](engine::Scene scene) {
        if (scene.name().empty()) return;
        engine::Debug::Log("gorvane: scene '{0}' unloaded", scene.name());
        ReleaseSceneMemory();
        unloaded = true;
    });
}
}  // namespace

int RunGame(const Options& options, const volatile std::sig_atomic_t& stop) {
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    if (ec) {
        engine::Debug::LogError("gorvane: can't create the data folder '{}': {}", options.dataDir.string(),
                                ec.message());
        return 1;
    }
    // Outlives the engine: its scene listener may still run while the engine goes.
    bool sceneUnloaded = false;
    engine::EngineConfig config;
    config.dataDir = options.editorDataDir;
    config.persistentDir = options.dataDir;
    config.seed = options.seed;
    engine::Engine engine(config);
    engine::Debug::Log("gorvane: editor data {0}, player files {1}, seed {2}", config.dataDir.string(),
                       config.persistentDir.string(), config.seed);
    RegisterAllTypes();
    HyperFramework::DebugConsole::Install(options.debug, options.console);
    LogSceneChanges(sceneUnloaded);
    TessikApp::init();
    Tessik::SetAdPolicy(Tessik::ParseAdPolicy(options.ads).value_or(TessikAdPolicy::Complete));
    engine::Debug::Log("gorvane: adverts {0}; analytics to {1}", options.ads,
                       (config.persistentDir / "analytics.jsonl").string());
    if (engine::SceneManager::sceneCountInBuildSettings() == 0) {
        // A malformed list was named when it was read; an empty one would be silent.
        engine::Debug::LogError("gorvane: {0} lists no scenes, so there is no start scene to run",
                                (config.dataDir / "build.json").string());
        return 1;
    }
    engine::SceneManager::LoadScene(0);
    std::optional<autoplay::AutoplayBot> bot;
    if (options.autoplay) bot.emplace(*options.autoplay, options.seed);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point started = Clock::now();
    Clock::time_point next = started;
    while (!engine.hasQuit() && !stop) {
        const int fps = engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate()
                                                                   : kDefaultFrameRate;
        const float dt = 1.0f / static_cast<float>(fps);
        if (options.seconds && engine::Time::unscaledTimeAsDouble() + dt / 2 > *options.seconds) break;
        if (bot) {
            bot->BeforeFrame();
            if (bot->Finished()) break;
        }
        engine.Step(dt);
        if (sceneUnloaded) {
            // Templates released by the scene's objects are destroyed at the end of that frame, after
            // the unload's own release: the heap is trimmed again once they are gone.
            sceneUnloaded = false;
            ReleaseSceneMemory();
        }
        if (options.realtime) {
            next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dt));
            const Clock::time_point now = Clock::now();
            if (next < now) next = now;  // a slow frame does not make the next ones rush
            std::this_thread::sleep_until(next);
        }
    }
    const double wall = std::chrono::duration<double>(Clock::now() - started).count();
    engine::Debug::Log("gorvane: stopping after {0} frames, {1:.2f} s of game time ({2:.2f} s real)",
                       engine::Time::frameCount(), engine::Time::unscaledTimeAsDouble(), wall);
    const bool botFailed = bot && bot->Failed();
    bot.reset();
    engine.Quit();
    if (botFailed) return 1;
    if (engine.exitCode() != 0) {
        engine::Debug::LogError("gorvane: the game stopped on an error (exit code {0})", engine.exitCode());
        return engine.exitCode();
    }
    engine::Debug::Log("gorvane: quit");
    return 0;
}

}  // namespace gorvane
