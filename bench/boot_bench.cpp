// Boot to the lobby: from the start scene to the merge lobby loaded by the sequencer's first launch,
// with a fresh profile and the SDK's remote configuration ready at once. Reports the game frames and
// the allocations one boot takes beside its wall time.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <random>

#include "bench/AllocCounter.h"
#include "bench/BenchTable.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/Tessik.h"
#include "engine/scene/SceneManager.h"
#include "framework/debug/DebugTypes.h"
#include "framework/phaser/PhaserTypes.h"
#include "framework/screens/ScreensTypes.h"
#include "game/GameTypes.h"
#include "game/services/ServicesTypes.h"
#include "game/services/TessikApp.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLobbyBuildIndex = 2;
constexpr int kMaxFrames = 600;

fs::path FreshPlayerDir() {
    static std::random_device rd;
    fs::path dir = fs::temp_directory_path() / fmt::format("gorvane-boot-bench-{}", rd());
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void RegisterTypes() {
    RegisterAllTypes();
    // Idempotent; kept here until RegisterAllTypes calls them.
    HyperFramework::UIScreens::RegisterScreensTypes();
    Gorvane::RegisterServicesTypes();
    HyperFramework::RegisterDebugTypes();
    HyperFramework::RegisterPhaserTypes();
}

// One boot; returns the frames stepped until the lobby scene was loaded (-1 when it never was).
int BootOnce(const fs::path& playerDir) {
    engine::EngineConfig cfg;
    cfg.dataDir = GORVANE_DATA_DIR;
    cfg.persistentDir = playerDir;
    engine::Engine engine(cfg);
    RegisterTypes();
    Tessik::SetRemoteConfigDelay(0);
    TessikApp::init();
    engine::SceneManager::LoadScene(0);
    for (int frame = 1; frame <= kMaxFrames; ++frame) {
        engine.Step(kFrame);
        if (engine::SceneManager::GetActiveScene().buildIndex() == kLobbyBuildIndex) return frame;
    }
    return -1;
}

void BM_BootToLobby(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    int frames = 0;
    std::uint64_t allocs = 0;
    std::int64_t boots = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path dir = FreshPlayerDir();
        const std::uint64_t before = bench::AllocationCount();
        state.ResumeTiming();
        frames = BootOnce(dir);
        state.PauseTiming();
        allocs += bench::AllocationCount() - before;
        ++boots;
        fs::remove_all(dir);
        state.ResumeTiming();
        if (frames < 0) {
            state.SkipWithError("the lobby scene was never loaded");
            break;
        }
    }
    state.counters["frames"] = frames;
    state.counters["game_ms"] = frames * kFrame * 1000.0;
    state.counters["allocs"] = boots ? static_cast<double>(allocs) / static_cast<double>(boots) : 0.0;
}
BENCHMARK(BM_BootToLobby)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::Single("boot-to-lobby", "BM_BootToLobby", 1);
    bench::Allocs("boot-to-lobby", "BM_BootToLobby", "allocs");
    return bench::RunAndReport(argc, argv);
}
