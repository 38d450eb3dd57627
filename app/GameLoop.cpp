#include "app/GameLoop.h"

#include <chrono>
#include <system_error>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"

namespace gorvane {

namespace {
// Frame length when the game sets no target frame rate: the phone's usual 60 Hz.
constexpr int kDefaultFrameRate = 60;
}  // namespace

int RunGame(const Options& options, const volatile std::sig_atomic_t& stop) {
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    if (ec) {
        engine::Debug::LogError("Can't create the data folder '{}': {}", options.dataDir.string(), ec.message());
        return 1;
    }
    engine::EngineConfig config;
    config.dataDir = GORVANE_DATA_DIR;
    config.persistentDir = options.dataDir;
    config.seed = options.seed;
    engine::Engine engine(config);
    RegisterAllTypes();
    if (engine::SceneManager::sceneCountInBuildSettings() == 0) return 1;  // already reported
    engine::SceneManager::LoadScene(0);

    using Clock = std::chrono::steady_clock;
    Clock::time_point next = Clock::now();
    while (!engine.hasQuit() && !stop) {
        const int fps = engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate()
                                                                   : kDefaultFrameRate;
        const float dt = 1.0f / static_cast<float>(fps);
        if (options.seconds && engine::Time::unscaledTime() + dt / 2 > *options.seconds) break;
        engine.Step(dt);
        if (options.realtime) {
            next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dt));
            const Clock::time_point now = Clock::now();
            if (next < now) next = now;  // a slow frame does not make the next ones rush
            std::this_thread::sleep_until(next);
        }
    }
    engine.Quit();
    return 0;
}

}  // namespace gorvane
