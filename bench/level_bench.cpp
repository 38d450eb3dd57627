// A level played to its end by the autoplay bot, from the lobby's start tap to the win or loss, one
// engine on one core. Reports the 99th percentile of the level's frames against the 60 Hz budget,
// the game seconds played per wall second, and the heap allocations per frame after a warm-up.
//
// The level is the heaviest of the data: GORVANE_BENCH_LEVEL names another, by its row of the level
// table or its template ("LVL_4_Boss"); any other value stops the program with an error. The "won"
// counter tells a win at the exit lift from a loss; a level that does not end is reported as an error
// with what the bot saw. GORVANE_BENCH_ECHO=1 keeps the game's log on the console.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <time.h>

#include "app/autoplay/AutoplayBot.h"
#include "bench/AllocCounter.h"
#include "bench/BenchTable.h"
#include "bench/LevelCensus.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/Tessik.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/phaser/LevelTable.h"
#include "game/GameTypes.h"
#include "game/hero/PlayerHero.h"
#include "game/level/ExitCondition.h"
#include "game/level/LevelManager.h"
#include "game/services/TessikApp.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kBudgetNs = 1e9 / 60.0;
// Frames of the level left out of the allocation count: pools fill, first spawns, first shots.
constexpr std::size_t kWarmUpFrames = 600;
constexpr int kMaxFrames = 60 * 60 * 20;
// LVL_58: of the crowded levels its played frames measured the slowest.
constexpr int kHeaviestRow = 57;

struct LevelRun {
    std::vector<double> frameNs;  // wall time of each frame of the level
    std::vector<double> frameStart;  // steady clock seconds at each frame's start (GORVANE_BENCH_WINDOW)
    double gameSeconds = 0;
    double allocsPerFrame = 0;
    double botSeconds = 0;  // the bot's thread time in the level's frames (GORVANE_BENCH_CPU)
    bool ended = false;
    bool won = false;  // left by the exit lift, not by the hero's death
    std::string problem;  // why the bot gave up on the level, when it did
};

fs::path FreshPlayerDir(int row) {
    static std::random_device rd;
    fs::path dir = fs::temp_directory_path() / fmt::format("gorvane-level-bench-{}", rd());
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Only the measured row in the level list, so the first launch goes to it.
    std::ofstream(dir / "remote_config.json")
        << fmt::format(R"({{ "levels_index": "{{\"Indexes\":[{}]}}" }})", row);
    return dir;
}

// GORVANE_BENCH_CENSUS=N prints what the level holds every N frames of it: the way into a level that
// takes too long.
const int censusFrames = [] {
    const char* value = std::getenv("GORVANE_BENCH_CENSUS");
    return value ? std::max(0, std::atoi(value)) : 0;
}();

// GORVANE_BENCH_WINDOW=1 prints the steady clock at the first and the last frame of the level, so a
// profiler recording on the same clock (perf record -k CLOCK_MONOTONIC) can keep only those frames.
const bool printWindow = std::getenv("GORVANE_BENCH_WINDOW") != nullptr;

// GORVANE_BENCH_CPU=1 times each frame by the thread's own processor time instead of the wall clock:
// on a shared machine a core lent to another program makes wall frames look slow, so comparing two
// builds wants the time this thread spent.
const bool threadTime = std::getenv("GORVANE_BENCH_CPU") != nullptr;

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// GORVANE_BENCH_TRACE_ALLOCS=1 prints the call stacks of the allocations counted after warm-up.
const bool traceAllocations = std::getenv("GORVANE_BENCH_TRACE_ALLOCS") != nullptr;

LevelRun PlayOneLevel(const fs::path& playerDir) {
    engine::EngineConfig cfg;
    cfg.dataDir = GORVANE_DATA_DIR;
    cfg.persistentDir = playerDir;
    engine::Engine engine(cfg);
    RegisterAllTypes();
    // The lobby sells nothing yet: the first tentacles a first purchase would give.
    engine::PlayerPrefs::SetInt("UPDTentaclesCount", 1);
    Tessik::SetRemoteConfigDelay(0);
    TessikApp::init();
    engine::SceneManager::LoadScene(0);
    gorvane::autoplay::AutoplayBot bot(1, 1, {.reviveChance = 1.0, .rewardChance = 0.0});

    LevelRun run;
    run.frameNs.reserve(kMaxFrames);
    if (printWindow) run.frameStart.reserve(kMaxFrames);
    std::uint64_t allocs = 0;
    std::size_t counted = 0;
    using Clock = std::chrono::steady_clock;
    Clock::time_point first{}, last{};
    for (int i = 0; i < kMaxFrames && !bot.Finished(); ++i) {
        const double botStart = threadTime ? ThreadSeconds() : 0.0;
        bot.BeforeFrame();
        const double botTime = threadTime ? ThreadSeconds() - botStart : 0.0;
        const auto manager = Gorvane::Level::LevelManager::Instance();
        const bool inLevel = manager && manager->PlayerHero() && !manager->Ended();
        const std::uint64_t before = bench::AllocationCount();
        // Only the frames the count takes, and not the bot's own work between them.
        const bool trace = traceAllocations && inLevel && run.frameNs.size() >= kWarmUpFrames;
        if (trace) bench::TraceAllocations(true);
        const double cpuStart = threadTime ? ThreadSeconds() : 0.0;
        const Clock::time_point start = Clock::now();
        engine.Step(kFrame);
        const double ns = threadTime ? (ThreadSeconds() - cpuStart) * 1e9
                                     : std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        if (trace) bench::TraceAllocations(false);
        if (!inLevel) {
            if (!run.frameNs.empty()) run.ended = true;
            if (run.ended) run.won = manager && manager->Exit() && manager->Exit()->Used();
            if (run.ended) break;
            continue;
        }
        if (run.frameNs.empty()) first = start;
        if (printWindow) run.frameStart.push_back(std::chrono::duration<double>(start.time_since_epoch()).count());
        last = start + std::chrono::nanoseconds(static_cast<long long>(ns));
        run.frameNs.push_back(ns);
        run.botSeconds += botTime;
        if (censusFrames > 0 && run.frameNs.size() % static_cast<std::size_t>(censusFrames) == 0)
            std::fprintf(stderr, "level_bench: %s\n", bench::LevelCensus().c_str());
        if (run.frameNs.size() > kWarmUpFrames) {
            allocs += bench::AllocationCount() - before;
            ++counted;
        }
    }
    if (traceAllocations) bench::PrintTracedAllocations(4096);
    if (printWindow) {
        const auto seconds = [](Clock::time_point t) {
            return std::chrono::duration<double>(t.time_since_epoch()).count();
        };
        std::fprintf(stderr, "level_bench: level frames from %.6f to %.6f s\n", seconds(first), seconds(last));
        std::vector<std::size_t> slowest(run.frameNs.size());
        for (std::size_t i = 0; i < slowest.size(); ++i)
            slowest[i] = i;
        const std::size_t shown = std::min<std::size_t>(10, slowest.size());
        std::partial_sort(slowest.begin(), slowest.begin() + static_cast<std::ptrdiff_t>(shown), slowest.end(),
                          [&](std::size_t a, std::size_t b) { return run.frameNs[a] > run.frameNs[b]; });
        for (std::size_t k = 0; k < shown; ++k) {
            const std::size_t i = slowest[k];
            std::fprintf(stderr, "level_bench: slow frame %zu from %.6f to %.6f s (%.0f us)\n", i,
                         run.frameStart[i], run.frameStart[i] + run.frameNs[i] * 1e-9, run.frameNs[i] * 1e-3);
        }
    }
    if (!run.ended) run.problem = bot.Failed() ? bot.Problem() : fmt::format("no end within {} frames", kMaxFrames);
    run.gameSeconds = static_cast<double>(run.frameNs.size()) * kFrame;
    run.allocsPerFrame = counted ? static_cast<double>(allocs) / static_cast<double>(counted) : 0.0;
    return run;
}

// The row GORVANE_BENCH_LEVEL names: a row number of the level table, or a template by its resources
// path or its last part ("LVL_4_Boss"). None for anything else.
std::optional<int> LevelRow(std::string_view value) {
    const auto table = HyperFramework::Phaser::LevelTable::Build();
    const int rows = static_cast<int>(table.size());
    int row = -1;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), row);
    if (error == std::errc() && end == value.data() + value.size())
        return row >= 0 && row < rows ? std::optional<int>(row) : std::nullopt;
    for (int i = 0; i < rows; ++i) {
        const std::string_view link = table[static_cast<std::size_t>(i)].LevelLink;
        const std::string_view last = link.substr(link.rfind('/') + 1);
        if (value == link || value == last) return i;
    }
    return std::nullopt;
}

int g_row = kHeaviestRow;

void BM_LevelPlayed(benchmark::State& state) {
    engine::Debug::SetEcho(std::getenv("GORVANE_BENCH_ECHO") != nullptr);
    const int row = g_row;
    LevelRun run;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path dir = FreshPlayerDir(row);
        state.ResumeTiming();
        run = PlayOneLevel(dir);
        state.PauseTiming();
        fs::remove_all(dir);
        state.ResumeTiming();
    }
    if (!run.ended || run.frameNs.empty()) {
        static std::string message;  // the library keeps only the pointer's text until the report
        message = fmt::format("the level did not end: {}", run.problem);
        state.SkipWithError(message.c_str());
        return;
    }
    std::vector<double> sorted = run.frameNs;
    std::sort(sorted.begin(), sorted.end());
    const double p99 = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    double wall = 0;
    for (const double ns : run.frameNs)
        wall += ns;
    state.counters["frames"] = static_cast<double>(run.frameNs.size());
    state.counters["p99_ns"] = p99;
    state.counters["max_ns"] = sorted.back();
    state.counters["game_s"] = run.gameSeconds;
    // Game time played in one wall second, in ns: against 1 s the ratio is the real-time factor.
    state.counters["game_ns_per_wall_s"] = run.gameSeconds * 1e9 / (wall / 1e9);
    state.counters["allocs"] = run.allocsPerFrame;
    // The bot's work is the same for two builds that play alike, so the engine's time against it
    // compares builds on a machine whose speed changes under other load.
    if (threadTime && run.botSeconds > 0) state.counters["engine_per_bot"] = wall / 1e9 / run.botSeconds;
    state.counters["won"] = run.won ? 1 : 0;
}
BENCHMARK(BM_LevelPlayed)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (const char* env = std::getenv("GORVANE_BENCH_LEVEL")) {
        const std::optional<int> row = LevelRow(env);
        if (!row) {
            std::fprintf(stderr,
                         "level_bench: GORVANE_BENCH_LEVEL=%s is neither a row number from 0 to %zu nor a "
                         "level template of the table (such as LVL_4_Boss)\n",
                         env, HyperFramework::Phaser::LevelTable::Build().size() - 1);
            return 2;
        }
        g_row = *row;
    }
    bench::Against("level-frame", "BM_LevelPlayed", "p99_ns", kBudgetNs);
    bench::Against("level-realtime-factor", "BM_LevelPlayed", "game_ns_per_wall_s", 1e9);
    bench::Allocs("level-frame", "BM_LevelPlayed", "allocs");
    return bench::RunAndReport(argc, argv);
}
