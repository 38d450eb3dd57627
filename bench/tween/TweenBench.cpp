// Tweener cost against a hand-written loop that does the same work, and allocation counts.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocCounter.h"
#include "bench/BenchTable.h"
#include "bench/tween/BenchEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"

namespace {

using namespace engine;

constexpr int kCount = 10000;
constexpr float kDt = 1.0f / 60.0f;
// Long enough that no tween ends while a benchmark runs (a million frames).
constexpr float kLong = 20000;

// Needs a running engine, since it creates game objects. The returned pointers do not own the
// transforms, so they are usable only while that engine and its objects live.
std::vector<Transform*> MakeObjects(int n) {
    std::vector<Transform*> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        out.push_back(&GameObject::Create("Mover")->transform());
    return out;
}

// Calls the tweener's LateUpdate directly, so the rest of the engine frame is not timed. Each
// object gets its own x target.
void BM_TweenUpdate(benchmark::State& state) {
    auto eng = bench::MakeEngine();
    const auto objects = MakeObjects(kCount);
    for (int i = 0; i < kCount; ++i)
        TweenMove(*objects[static_cast<std::size_t>(i)], {static_cast<float>(i), 1, 2}, kLong);
    Tweener& tw = Tweener::Instance();
    for (int i = 0; i < 3; ++i)
        tw.LateUpdate();  // warm up: start values, list compaction
    // Taken after the warm-up, so the difference covers the measured frames only.
    const std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        tw.LateUpdate();
        ++frames;
    }
    const double allocs =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
    state.counters["allocs_per_frame"] = allocs;
    state.SetItemsProcessed(frames * kCount);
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
        // Start and change are stored once, so a frame only has to compute start + change * e,
        // which is the start at e = 0 and the target at e = 1.
        items.push_back({t, t->position(), Vector3(static_cast<float>(i), 1, 2) - t->position(), 0});
    }
    for (auto _ : state) {
        for (Item& it : items) {
            it.elapsed += kDt;
            // The cap at 1 holds the object at its target should the elapsed time pass the
            // duration.
            const float e = EaseValue(kDefaultEase, std::min(it.elapsed / kLong, 1.0f));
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
    for (int i = 0; i < kCount; ++i)
        TweenLocalMoveY(*objects[static_cast<std::size_t>(i)], 5, 1000).SetLoops(-1);
    for (int i = 0; i < 3; ++i)
        eng->Step(kDt);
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
    // Sized once up front, so storing the handles in a round never makes this vector allocate.
    std::vector<Tween> handles(kCount);
    // One round starts a tween on every object, updates once so that the new tweens are really
    // processed, then kills them all. The 0.25 second duration is far longer than the 1/60 second
    // frame, so Kill meets tweens that are still running.
    auto round = [&] {
        for (int i = 0; i < kCount; ++i)
            handles[static_cast<std::size_t>(i)] =
                TweenMoveX(*objects[static_cast<std::size_t>(i)], 3, 0.25f);
        tw.LateUpdate();
        for (Tween& h : handles)
            h.Kill();
    };
    // The first round meets a tweener with nothing to reuse; the second starts after a full set
    // has been killed, which is the condition every measured round begins in.
    round();
    round();
    const std::uint64_t before = bench::AllocationCount();
    std::int64_t rounds = 0;
    for (auto _ : state) {
        round();
        ++rounds;
    }
    const double allocs =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(rounds);
    // This figure is for a whole round of 10,000 starts and kills, while the item count below is
    // in single tweens.
    state.counters["allocs_per_round"] = allocs;
    state.SetItemsProcessed(rounds * kCount);
}
BENCHMARK(BM_StartKill)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Both sides handle kCount objects per iteration, so the same count is given for each and the
    // comparison is per object.
    bench::Compare("tween-update", "BM_TweenUpdate", kCount, "BM_PlainLoopUpdate", kCount);
    bench::Single("tween-engine-frame", "BM_EngineFrameWithTweens", kCount);
    bench::Single("tween-start-kill", "BM_StartKill", kCount);
    // The third argument has to equal the counter name set in the benchmark; the start and kill
    // case uses allocs_per_round, not allocs_per_frame.
    bench::Allocs("tween-frame", "BM_TweenUpdate", "allocs_per_frame");
    bench::Allocs("tween-engine-frame", "BM_EngineFrameWithTweens", "allocs_per_frame");
    bench::Allocs("tween-start-kill", "BM_StartKill", "allocs_per_round");
    return bench::RunAndReport(argc, argv);
}
