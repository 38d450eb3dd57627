// Frame costs: Update dispatch, routine resumes, destroying objects, component look-up, and heap
// allocations in a steady frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/AllocCounter.h"
#include "bench/BenchTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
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

// What a game's per-frame routine is: a loop over NextFrame, its state in its own frame. The counter
// stands for the reference's work (bump a counter in the element's own memory).
engine::Routine CountFrames() {
    // volatile: the count is really kept in the frame, one load and store a frame, as the reference's.
    volatile int frames = 0;
    for (;;) {
        frames = frames + 1;
        co_await engine::NextFrame();
    }
}

class Waiter final : public engine::Behaviour {
public:
    void Start() override { StartCoroutine(CountFrames()); }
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

// The engine's frame and its references, run by turns in one process on the same memory, so machine
// state and code placement weigh on all arms alike: one frame of 10,000 Update calls through the
// engine; the same calls on the same behaviours in a plain loop; the same calls on small objects packed
// together (no engine object around them), for scale.
void BM_UpdateDispatch(benchmark::State& state) {
    auto e = MakeEngine(kBehaviours, 0);
    std::vector<engine::Behaviour*> behaviours;
    for (const auto& s : engine::FindObjectsOfType<Spinner>())
        behaviours.push_back(s.get());
    const auto packed = MakePlainObjects(kBehaviours);
    using Clock = std::chrono::steady_clock;
    auto engineArm = [&] { e->Step(kFrame); };
    auto plainArm = [&] {
        for (engine::Behaviour* b : behaviours)
            b->Update();
        benchmark::ClobberMemory();
    };
    auto packedArm = [&] {
        for (auto& o : packed)
            o->Update();
        benchmark::ClobberMemory();
    };
    double engineNs = 0, plainNs = 0, packedNs = 0;
    auto timed = [](auto& arm, double& total) {
        const auto t0 = Clock::now();
        arm();
        total += std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
    };
    bool forward = true;
    for (auto _ : state) {
        // Each arm leads in turn, so none always runs after the same one.
        if (forward) {
            timed(engineArm, engineNs);
            timed(plainArm, plainNs);
            timed(packedArm, packedNs);
        } else {
            timed(packedArm, packedNs);
            timed(plainArm, plainNs);
            timed(engineArm, engineNs);
        }
        forward = !forward;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["engine_ns"] = engineNs / n;
    state.counters["plain_ns"] = plainNs / n;
    state.counters["packed_ns"] = packedNs / n;
}
BENCHMARK(BM_UpdateDispatch);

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

// --- destroying objects ------------------------------------------------------------------------------

constexpr int kPopulation = 20000;
constexpr int kDestroyed = 2000;  // every tenth object, a different tenth each round

// A unit with a routine of its own from the moment it is enabled (or none, for the reference).
class Unit final : public engine::Behaviour {
public:
    void OnEnable() override {
        if (withRoutine) StartCoroutine(CountFrames());
    }
    static inline bool withRoutine = true;
};

void DestroyAmongPopulation(benchmark::State& state, bool withRoutines) {
    Unit::withRoutine = withRoutines;
    auto e = MakeEngine(0, 0);
    std::vector<engine::Ptr<engine::GameObject>> units;
    units.reserve(kPopulation);
    auto make = [] {
        auto go = engine::GameObject::Create("Unit");
        go->AddComponent<Unit>();
        return go;
    };
    for (int i = 0; i < kPopulation; ++i)
        units.push_back(make());
    e->Step(kFrame);
    int round = 0;
    for (auto _ : state) {
        const int first = round++ % 10;
        for (int i = first; i < kPopulation; i += 10)
            engine::DestroyImmediate(units[static_cast<std::size_t>(i)].get());
        state.PauseTiming();
        for (int i = first; i < kPopulation; i += 10)
            units[static_cast<std::size_t>(i)] = make();
        e->Step(kFrame);  // the queues let go of the destroyed routines
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kDestroyed);
}

void BM_Destroy2000WithRoutines(benchmark::State& state) {
    DestroyAmongPopulation(state, true);
}
BENCHMARK(BM_Destroy2000WithRoutines)->Unit(benchmark::kMicrosecond);

// The reference: the same objects with no routine alive.
void BM_Destroy2000NoRoutines(benchmark::State& state) {
    DestroyAmongPopulation(state, false);
}
BENCHMARK(BM_Destroy2000NoRoutines)->Unit(benchmark::kMicrosecond);

// --- component look-up -------------------------------------------------------------------------------

// Game components are rarely final classes: the look-up asks each component's class what it is.
template <int N>
class Part : public engine::Behaviour {};

// GetComponent of each of the eight component types of one object (the transform and seven parts).
void BM_GetComponent(benchmark::State& state) {
    auto e = MakeEngine(0, 0);
    auto go = engine::GameObject::Create("Eight");
    go->AddComponent<Part<1>>();
    go->AddComponent<Part<2>>();
    go->AddComponent<Part<3>>();
    go->AddComponent<Part<4>>();
    go->AddComponent<Part<5>>();
    go->AddComponent<Part<6>>();
    go->AddComponent<Part<7>>();
    const engine::GameObject& g = *go;
    for (auto _ : state) {
        benchmark::DoNotOptimize(g.GetComponent<engine::Transform>());
        benchmark::DoNotOptimize(g.GetComponent<Part<1>>());
        benchmark::DoNotOptimize(g.GetComponent<Part<2>>());
        benchmark::DoNotOptimize(g.GetComponent<Part<3>>());
        benchmark::DoNotOptimize(g.GetComponent<Part<4>>());
        benchmark::DoNotOptimize(g.GetComponent<Part<5>>());
        benchmark::DoNotOptimize(g.GetComponent<Part<6>>());
        benchmark::DoNotOptimize(g.GetComponent<Part<7>>());
    }
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_GetComponent);

// The reference: the same eight look-ups as a plain scan of eight type ids, held as an object holds
// its list (on the heap, beside its components), with an equality compare for the is-a question.
void BM_PlainTypeIdScan(benchmark::State& state) {
    auto e = MakeEngine(0, 0);
    auto go = engine::GameObject::Create("Eight");
    for (int i = 0; i < 7; ++i)
        go->AddComponent<Part<0>>();
    struct Plain {
        std::vector<std::uint32_t> ids;
        std::vector<engine::Component*> components;
    };
    auto plain = std::make_unique<Plain>();
    for (std::uint32_t i = 0; i < 8; ++i) {
        plain->ids.push_back(100 + i);
        plain->components.push_back(go->components()[i].get());
    }
    const Plain& p = *plain;
    benchmark::DoNotOptimize(plain);
    auto find = [&p](std::uint32_t id) {
        const std::size_t n = p.ids.size();
        for (std::size_t i = 0; i < n; ++i)
            if (p.ids[i] == id) return engine::Ptr<engine::Component>(p.components[i]);
        return engine::Ptr<engine::Component>();
    };
    for (auto _ : state) {
        benchmark::DoNotOptimize(find(100));
        benchmark::DoNotOptimize(find(101));
        benchmark::DoNotOptimize(find(102));
        benchmark::DoNotOptimize(find(103));
        benchmark::DoNotOptimize(find(104));
        benchmark::DoNotOptimize(find(105));
        benchmark::DoNotOptimize(find(106));
        benchmark::DoNotOptimize(find(107));
    }
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_PlainTypeIdScan);

}  // namespace

int main(int argc, char** argv) {
    bench::CompareCounters("update-dispatch", "BM_UpdateDispatch", "engine_ns", "plain_ns", 1);
    bench::CompareCounters("update-dispatch-packed", "BM_UpdateDispatch", "engine_ns", "packed_ns", 1);
    bench::Compare("routine-resume", "BM_RoutineResume", kRoutines, "BM_VirtualCall", kRoutines);
    bench::Allocs("frame", "BM_AllocsFrame", "allocs_per_frame");
    bench::Compare("destroy-2000", "BM_Destroy2000WithRoutines", kDestroyed, "BM_Destroy2000NoRoutines",
                   kDestroyed);
    bench::Compare("get-component", "BM_GetComponent", 8, "BM_PlainTypeIdScan", 8);
    return bench::RunAndReport(argc, argv);
}
