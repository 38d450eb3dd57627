// Storage costs: saving and loading a profile-sized object graph, and flushing stored settings.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <any>
#include <filesystem>
#include <memory>
#include <random>

#include "bench/BenchTable.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/ObjectGraph.h"
#include "engine/storage/ObjectGraph.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBuckets = 11;
constexpr int kEntries = 500;
constexpr int kSettings = 200;

// MakeProfile casts i % 3 to GridKind and i % 4 to ItemFamily, so these enums need at least three
// and four values, numbered from 0.
enum class GridKind { Lobby, Equipped, Storage };
enum class ItemFamily { Tentacle, Jaw, Eye, Spine };

// A temporary persistent folder, removed at exit.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        _dir = fs::temp_directory_path() / fmt::format("gorvane-storage-bench-{}", rd());
        fs::create_directories(_dir);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload reports a failed removal instead of throwing; an exception
        // leaving a destructor would end the program.
        fs::remove_all(_dir, ec);
    }
    const fs::path& dir() const { return _dir; }

private:
    fs::path _dir;
};

// Built at the first call and destroyed at normal exit, so the benchmarks that write files share
// one folder.
TempDir& Dir() {
    static TempDir d;
    return d;
}

// Eleven buckets holding 500 entries in all, shaped like the player's profile: plain counters, lists
// and the nested merge grid {grid kind: {cell: {family: level}}}.
std::any MakeProfile() {
    // Each call registers both enums again, and several benchmarks build a profile in one process,
    // so registration has to accept repeats.
    engine::RegisterGraphEnum<GridKind>("GridKind");
    engine::RegisterGraphEnum<ItemFamily>("ItemFamily");
    engine::AnyMap root;
    int placed = 0;
    const int perBucket = kEntries / kBuckets;
    for (int b = 0; b < kBuckets; ++b) {
        // Integer division gives 500 / 11 = 45, so the first ten buckets loop 45 times and the
        // last takes the remaining 500 - 450 = 50.
        const int count = b == kBuckets - 1 ? kEntries - placed : perBucket;
        engine::AnyMap bucket;
        if (b == 0) {
            for (int i = 0; i < count; ++i) {
                engine::AnyMap cell;
                cell[std::any(static_cast<ItemFamily>(i % 4))] = std::any(i % 9);
                bucket[std::any(static_cast<GridKind>(i % 3))] =
                    std::any(engine::AnyMap{{std::any(i), std::any(cell)}});
            }
        } else if (b % 3 == 1) {
            engine::AnyList list;
            for (int i = 0; i < count; ++i)
                list.emplace_back(fmt::format("level-{}", i));
            bucket[std::any(std::string("list"))] = std::any(list);
        } else {
            // Bucket 0 and the list buckets 1, 4, 7 and 10 are already handled, so the odd ones
            // left (3, 5, 9) store floats and the even ones (2, 6, 8) store bools.
            for (int i = 0; i < count; ++i)
                bucket[std::any(i)] = b % 2 ? std::any(i * 0.5f) : std::any(i % 2 == 0);
        }
        placed += count;
        root[std::any(fmt::format("bucket{}", b))] = std::any(bucket);
    }
    return root;
}

// Times serialization and the file write together, with the graph built before the loop. The
// buffer is cleared rather than recreated, so its storage can be reused between iterations.
void BM_ProfileSave(benchmark::State& state) {
    const std::any profile = MakeProfile();
    const fs::path file = Dir().dir() / "profile.dat";
    std::vector<std::uint8_t> bytes;
    for (auto _ : state) {
        bytes.clear();
        if (!engine::ObjectGraph::Serialize(profile, bytes) || !engine::File::WriteAllBytes(file, bytes))
            state.SkipWithError("save failed");
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ProfileSave)->Unit(benchmark::kMicrosecond);

// The same save without the atomic replacement's flush to disk: what the format itself costs.
void BM_ProfileSerialize(benchmark::State& state) {
    const std::any profile = MakeProfile();
    std::vector<std::uint8_t> bytes;
    for (auto _ : state) {
        bytes.clear();
        engine::ObjectGraph::Serialize(profile, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ProfileSerialize)->Unit(benchmark::kMicrosecond);

// Writes its own file first, so it does not depend on the save benchmark having run. The graph is
// local to the loop body, which puts its destruction inside the measured time as well.
void BM_ProfileLoad(benchmark::State& state) {
    const fs::path file = Dir().dir() / "profile-load.dat";
    std::vector<std::uint8_t> bytes;
    engine::ObjectGraph::Serialize(MakeProfile(), bytes);
    engine::File::WriteAllBytes(file, bytes);
    for (auto _ : state) {
        const auto read = engine::File::ReadAllBytes(file);
        std::any graph;
        if (!read || !engine::ObjectGraph::Deserialize(*read, graph)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(graph);
    }
}
BENCHMARK(BM_ProfileLoad)->Unit(benchmark::kMicrosecond);

// 200 stored settings, every one changed, then one flush of settings.json.
void BM_SettingsFlush200(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::EngineConfig config;
    // Set before the engine is constructed from this config, so that the settings land in the
    // temporary folder.
    config.persistentDir = Dir().dir() / "settings";
    engine::Engine e(config);
    std::vector<std::string> keys;
    for (int i = 0; i < kSettings; ++i)
        keys.push_back(fmt::format("setting.{}", i));
    int round = 0;
    for (auto _ : state) {
        // The 200 writes are kept off the clock, which leaves Save alone in the measured time.
        state.PauseTiming();
        // A new round number gives each key a value unlike its last one: keys 0, 1 and 2 get 1,
        // 0.25 and "value 1" in round 1, then 2, 0.5 and "value 2" in round 2.
        ++round;
        for (int i = 0; i < kSettings; ++i) {
            if (i % 3 == 0)
                engine::PlayerPrefs::SetInt(keys[i], round + i);
            else if (i % 3 == 1)
                engine::PlayerPrefs::SetFloat(keys[i], static_cast<float>(round) * 0.25f);
            else
                engine::PlayerPrefs::SetString(keys[i], fmt::format("value {}", round));
        }
        state.ResumeTiming();
        engine::PlayerPrefs::Save();
    }
}
BENCHMARK(BM_SettingsFlush200)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The second argument is the benchmark's reported name as text, so renaming a benchmark
    // function means changing it here too.
    bench::Single("profile-save", "BM_ProfileSave", 1);
    bench::Single("profile-serialize", "BM_ProfileSerialize", 1);
    bench::Single("profile-load", "BM_ProfileLoad", 1);
    bench::Single("settings-flush-200", "BM_SettingsFlush200", 1);
    return bench::RunAndReport(argc, argv);
}
