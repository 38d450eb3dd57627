// Frame costs: Update dispatch, routine resumes, and heap allocations in a steady frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocCounter.h"
#include "bench/BenchTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"

namespace {

constexpr int kBehaviours = 10000;
constexpr int kRoutines = 1000;
constexpr float kFrame = 1.0f / 60.0f;

class Spinner final : public engine::Behaviour {
public:
    void Update() override { _value += 1; }
    int _value = 0;
};

class Waiter final : public engine::Behaviour {
public:
    void Start() override { StartCoroutine(Loop()); }
    // What a game's per-frame routine is: a loop over NextFrame, its state in its own frame. The counter
    // stands for the reference's work (bump a counter in the element's own memory).
    static engine::Routine Loop() {
        // volatile: the count is really kept in the frame, one load and store a frame, as the reference's.
        volatile int frames = 0;
        for (;;) {
            frames = frames + 1;
            co_await engine::NextFrame();
        }
    }
};

// The same work as Spinner without the engine: objects on the heap, one virtual call each. A second
// kind exists and the kind is picked at run time, so the compiler cannot see a single possible target
// and turn the calls into direct (inlined) ones.
struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct PlainSpinner final : PlainBase {
    void Update() override { _value += 1; }
    int _value = 0;
};
struct PlainIdle final : PlainBase {
    void Update() override {}
};

std::vector<std::unique_ptr<PlainBase>> MakePlainObjects(int count) {
    int kind = 0;
    benchmark::DoNotOptimize(kind);
    std::vector<std::unique_ptr<PlainBase>> objects;
    objects.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (kind == 0)
            objects.push_back(std::make_unique<PlainSpinner>());
        else
            objects.push_back(std::make_unique<PlainIdle>());
    }
    return objects;
}

std::unique_ptr<engine::Engine> MakeEngine(int spinners, int waiters) {
    engine::Debug::SetEcho(false);
    auto e = std::make_unique<engine::Engine>(engine::EngineConfig{});
    for (int i = 0; i < spinners; ++i)
        engine::GameObject::Create("Spinner")->AddComponent<Spinner>();
    for (int i = 0; i < waiters; ++i)
        engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
    for (int i = 0; i < 10; ++i)
        e->Step(kFrame);  // Start, first resumes, lists settled
    return e;
}

void BM_UpdateDispatch(benchmark::State& state) {
    auto e = MakeEngine(kBehaviours, 0);
    for (auto _ : state)
        e->Step(kFrame);
}
BENCHMARK(BM_UpdateDispatch);

// The reference: the same 10,000 Update calls on the same behaviours, in a plain loop.
void BM_PlainUpdateLoop(benchmark::State& state) {
    auto e = MakeEngine(kBehaviours, 0);
    std::vector<engine::Behaviour*> behaviours;
    for (const auto& s : engine::FindObjectsOfType<Spinner>())
        behaviours.push_back(s.get());
    for (auto _ : state) {
        for (engine::Behaviour* b : behaviours)
            b->Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainUpdateLoop);

// For scale: the same calls on small objects packed together (no engine object around them).
void BM_PlainVirtualLoop(benchmark::State& state) {
    const auto objects = MakePlainObjects(kBehaviours);
    for (auto _ : state) {
        for (auto& o : objects)
            o->Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainVirtualLoop);

void BM_RoutineResume(benchmark::State& state) {
    auto e = MakeEngine(0, kRoutines);
    for (auto _ : state)
        e->Step(kFrame);
}
BENCHMARK(BM_RoutineResume);

// The reference: one virtual call on each of 1,000 small polymorphic objects, doing the routine's work
// (bump a counter).
void BM_VirtualCall(benchmark::State& state) {
    const auto objects = MakePlainObjects(kRoutines);
    for (auto _ : state) {
        for (const auto& o : objects)
            o->Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_VirtualCall);

// Both scenes in one world; counts every operator new made inside a frame.
void BM_AllocsFrame(benchmark::State& state) {
    auto e = MakeEngine(kBehaviours, kRoutines);
    std::uint64_t allocations = 0, frames = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::AllocationCount();
        e->Step(kFrame);
        allocations += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_AllocsFrame);

}  // namespace

int main(int argc, char** argv) {
    bench::Compare("update-dispatch", "BM_UpdateDispatch", 1, "BM_PlainUpdateLoop", 1);
    bench::Compare("update-dispatch-packed", "BM_UpdateDispatch", 1, "BM_PlainVirtualLoop", 1);
    bench::Compare("routine-resume", "BM_RoutineResume", kRoutines, "BM_VirtualCall", kRoutines);
    bench::Allocs("frame", "BM_AllocsFrame", "allocs_per_frame");
    return bench::RunAndReport(argc, argv);
}
