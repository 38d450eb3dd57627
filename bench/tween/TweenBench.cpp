// Tweener cost against a hand-written loop that does the same work, and allocation counts.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/tween/AllocCounter.h"
#include "bench/tween/BenchEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"

namespace {

using namespace engine;

constexpr int kCount = 10000;
constexpr float kDt = 1.0f / 60.0f;

std::map<std::string, double> g_nsPerItem;
std::map<std::string, double> g_allocs;

std::vector<Transform*> MakeObjects(int n) {
    std::vector<Transform*> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) out.push_back(&GameObject::Create("Mover")->transform());
    return out;
}

void BM_TweenUpdate(benchmark::State& state) {
    auto eng = bench::MakeEngine();
    const auto objects = MakeObjects(kCount);
    for (int i = 0; i < kCount; ++i)
        DOMove(*objects[static_cast<std::size_t>(i)], {static_cast<float>(i), 1, 2}, 1000).SetLoops(-1, LoopType::Yoyo);
    Tweener& tw = Tweener::Instance();
    for (int i = 0; i < 3; ++i) tw.LateUpdate();  // warm up: start values, list compaction
    const std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        tw.LateUpdate();
        ++frames;
    }
    const double allocs = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
    state.counters["allocs_per_frame"] = allocs;
    state.SetItemsProcessed(frames * kCount);
    g_allocs["allocs tween-frame"] = allocs;
}
BENCHMARK(BM_TweenUpdate)->Unit(benchmark::kMicrosecond);

// The same work by hand: the same ease, the same start and end values, the same writes.
void BM_PlainLoopUpdate(benchmark::State& state) {
    auto eng = bench::MakeEngine();
    const auto objects = MakeObjects(kCount);
    struct Item {
        Transform* t;
        Vector3 start, change;
        float elapsed;
    };
    std::vector<Item> items;
    for (int i = 0; i < kCount; ++i) {
        Transform* t = objects[static_cast<std::size_t>(i)];
        items.push_back({t, t->position(), Vector3(static_cast<float>(i), 1, 2) - t->position(), 0});
    }
    for (auto _ : state) {
        for (Item& it : items) {
            it.elapsed += kDt;
            const float e = EaseValue(kDefaultEase, std::min(it.elapsed / 1000.0f, 1.0f));
            it.t->SetPosition(it.start + it.change * e);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_PlainLoopUpdate)->Unit(benchmark::kMicrosecond);

// A whole engine frame with 10,000 running tweens: nothing may allocate in steady state.
void BM_EngineFrameWithTweens(benchmark::State& state) {
    auto eng = bench::MakeEngine();
    const auto objects = MakeObjects(kCount);
    for (int i = 0; i < kCount; ++i) DOLocalMoveY(*objects[static_cast<std::size_t>(i)], 5, 1000).SetLoops(-1);
    for (int i = 0; i < 3; ++i) eng->Step(kDt);
    const std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        eng->Step(kDt);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
    state.SetItemsProcessed(frames * kCount);
}
BENCHMARK(BM_EngineFrameWithTweens)->Unit(benchmark::kMicrosecond);

// Starting 10,000 short tweens, one update, killing them: per tween, allocations after warm-up.
void BM_StartKill(benchmark::State& state) {
    auto eng = bench::MakeEngine();
    const auto objects = MakeObjects(kCount);
    Tweener& tw = Tweener::Instance();
    std::vector<Tween> handles(kCount);
    auto round = [&] {
        for (int i = 0; i < kCount; ++i)
            handles[static_cast<std::size_t>(i)] = DOMoveX(*objects[static_cast<std::size_t>(i)], 3, 0.25f);
        tw.LateUpdate();
        for (Tween& h : handles) h.Kill();
    };
    round();
    round();
    const std::uint64_t before = bench::AllocationCount();
    std::int64_t rounds = 0;
    for (auto _ : state) {
        round();
        ++rounds;
    }
    const double allocs = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(rounds);
    state.counters["allocs_per_round"] = allocs;
    state.SetItemsProcessed(rounds * kCount);
    g_allocs["allocs tween-start-kill"] = allocs;
}
BENCHMARK(BM_StartKill)->Unit(benchmark::kMicrosecond);

class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            auto it = r.counters.find("items_per_second");
            if (it != r.counters.end() && it->second.value > 0)
                g_nsPerItem[r.benchmark_name()] = 1e9 / it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Collector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double tween = g_nsPerItem["BM_TweenUpdate"], plain = g_nsPerItem["BM_PlainLoopUpdate"];
    std::printf("\n%-26s %12s %12s %8s\n", "row", "ours", "plain", "ratio");
    if (tween > 0 && plain > 0)
        std::printf("%-26s %9.2f ns %9.2f ns %8.2f  (limit 2.00)\n", "tween-update", tween, plain, tween / plain);
    if (g_nsPerItem.count("BM_StartKill"))
        std::printf("%-26s %9.2f ns\n", "tween-start-kill", g_nsPerItem["BM_StartKill"]);
    for (const auto& [row, n] : g_allocs) std::printf("%-26s %12.2f\n", row.c_str(), n);
    return 0;
}
