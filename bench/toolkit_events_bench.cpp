// Local event hubs and the global bus: the cost of one raise against calling the same stored delegates
// in a plain loop (what a raise does at the least), and the heap allocations of a raise.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocCounter.h"
#include "bench/BenchTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "toolkit/events/EventAggregator.h"
#include "toolkit/events/EventContainer.h"
#include "toolkit/events/LESAggregator.h"
#include "toolkit/events/LESListenerBase.h"

namespace {

constexpr int kHubListeners = 20;
// These hubs get no listeners of their own, so they can add work to a raise but no hits.
constexpr int kChildHubs = 5;
constexpr int kBusListeners = 100;

enum class BenchEvents { OnHit = 0, OnMiss = 1 };

struct CountContainer : Quarn::Events::LESContainerBase {};

// The handler does nothing but count, so the measured time is mostly that of the dispatch, and the
// count gives the compiler a visible result to preserve.
class CountingListener final : public Quarn::Events::LESListenerBase<CountContainer> {
public:
    void OnLocalEventRecieved(CountContainer&) override { ++hits; }
    int hits = 0;
};

struct Ping {
    int n = 0;
};

class BusListener final : public engine::Behaviour {
public:
    void OnPing(const Ping& p) { sum += p.n; }
    int sum = 0;
};

std::unique_ptr<engine::Engine> MakeEngine() {
    engine::Debug::SetEcho(false);
    return std::make_unique<engine::Engine>(engine::EngineConfig{});
}

// The listener pointers do not own anything. Each benchmark declares its engine before the scene,
// so the engine is destroyed after it.
struct HubScene {
    engine::Ptr<Quarn::Events::LESAggregator> root;
    std::vector<CountingListener*> listeners;
};

// Creates game objects, so an engine must already exist; each caller runs MakeEngine first.
HubScene MakeHubScene() {
    HubScene s;
    auto go = engine::GameObject::Create("hub");
    s.root = go->AddComponent<Quarn::Events::LESAggregator>();
    for (int i = 0; i < kHubListeners; ++i) {
        auto l = go->AddComponent<CountingListener>();
        CountContainer c;
        c.SetValue(BenchEvents::OnHit);
        // The event entry is filled in before the listener is handed to the hub on the next line,
        // so the hub is not given a listener with an empty list.
        l->events.push_back(c);
        s.root->AddComponent(*l);
        s.listeners.push_back(l.get());
    }
    for (int i = 0; i < kChildHubs; ++i) {
        auto child = engine::GameObject::Create("child");
        child->transform().SetParent(&go->transform());
        s.root->AddComponent(*child->AddComponent<Quarn::Events::LESAggregator>());
    }
    return s;
}

// One iteration is one raise at the root hub, which has 20 listeners and five child hubs
// registered with it.
void BM_HubRaise(benchmark::State& state) {
    auto e = MakeEngine();
    HubScene s = MakeHubScene();
    for (auto _ : state)
        s.root->Invoke(BenchEvents::OnHit);
    benchmark::DoNotOptimize(s.listeners[0]->hits);
}
BENCHMARK(BM_HubRaise);

// The reference: the callbacks the hub stored for the raised value, called in a plain loop.
void BM_HubPlainLoop(benchmark::State& state) {
    auto e = MakeEngine();
    HubScene s = MakeHubScene();
    std::vector<const Quarn::Events::LESCallback*> callbacks;
    // These point into each listener's events vector, so nothing may be added to or removed from
    // it while the loop uses them.
    for (CountingListener* l : s.listeners)
        callbacks.push_back(&l->events[0].Callback());
    for (auto _ : state) {
        for (const Quarn::Events::LESCallback* c : callbacks)
            (*c)();
        // Makes the compiler assume that memory is read here, so the counter updates of one pass
        // cannot be merged with those of the next.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(s.listeners[0]->hits);
}
BENCHMARK(BM_HubPlainLoop);

void BM_AllocsHubRaise(benchmark::State& state) {
    auto e = MakeEngine();
    HubScene s = MakeHubScene();
    s.root->Invoke(BenchEvents::OnHit);  // first raise out of the count
    std::uint64_t allocations = 0, raises = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::AllocationCount();
        s.root->Invoke(BenchEvents::OnHit);
        // The counter is read right before and after the raise, so allocations made by the loop
        // itself stay out of the sum.
        allocations += bench::AllocationCount() - before;
        ++raises;
    }
    state.counters["allocs_per_raise"] =
        raises ? static_cast<double>(allocations) / static_cast<double>(raises) : 0;
}
BENCHMARK(BM_AllocsHubRaise);

std::vector<engine::Ptr<BusListener>> MakeBusListeners() {
    // The bus is reached through static calls and shared by all benchmarks in the process, so
    // listeners left from an earlier one would be raised as well. It is emptied before the new
    // ones are added.
    Quarn::Events::EventAggregator::ForceClean();
    std::vector<engine::Ptr<BusListener>> out;
    for (int i = 0; i < kBusListeners; ++i) {
        auto l = engine::GameObject::Create("bus")->AddComponent<BusListener>();
        // The listener is passed twice: as the owner whose liveness guards the handler, and as the
        // object on which OnPing is called.
        Quarn::Events::EventAggregator::AddListener<Ping>(l, {l.get(), &BusListener::OnPing});
        out.push_back(l);
    }
    return out;
}

void BM_BusRaise(benchmark::State& state) {
    auto e = MakeEngine();
    auto listeners = MakeBusListeners();
    for (auto _ : state)
        Quarn::Events::EventAggregator::Invoke(Ping{1});
    benchmark::DoNotOptimize(listeners[0]->sum);
    // Runs while the engine and the listeners still exist, since locals are destroyed only after
    // the body ends. The bus therefore drops its handlers before their targets go away.
    Quarn::Events::EventAggregator::ForceClean();
}
BENCHMARK(BM_BusRaise);

// The reference: the delegates the bus stores for its 100 listeners (each handler guarded by its
// listener's liveness), called in a plain loop.
void BM_BusPlainLoop(benchmark::State& state) {
    using Container = Quarn::Events::Data::EventContainer<Ping>;
    auto e = MakeEngine();
    auto listeners = MakeBusListeners();
    std::vector<Container::Handler> handlers;
    // Guard is applied here by hand, so the loop pays the same liveness check as a raise. The
    // listeners are registered on the bus too, but nothing is raised on it in this benchmark.
    for (auto& l : listeners)
        handlers.push_back(Container::Guard(l, {l.get(), &BusListener::OnPing}));
    const Ping ping{1};
    for (auto _ : state) {
        for (const Container::Handler& h : handlers)
            h(ping);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(listeners[0]->sum);
    Quarn::Events::EventAggregator::ForceClean();
}
BENCHMARK(BM_BusPlainLoop);

void BM_AllocsBusRaise(benchmark::State& state) {
    auto e = MakeEngine();
    auto listeners = MakeBusListeners();
    std::uint64_t allocations = 0, raises = 0;
    // No raise is made beforehand, unlike in the hub version, so anything the first one allocates
    // is counted and averaged over all raises.
    for (auto _ : state) {
        const std::uint64_t before = bench::AllocationCount();
        Quarn::Events::EventAggregator::Invoke(Ping{1});
        allocations += bench::AllocationCount() - before;
        ++raises;
    }
    state.counters["allocs_per_raise"] =
        raises ? static_cast<double>(allocations) / static_cast<double>(raises) : 0;
    Quarn::Events::EventAggregator::ForceClean();
}
BENCHMARK(BM_AllocsBusRaise);

}  // namespace

int main(int argc, char** argv) {
    // Each pair is compared one raise against one full pass of the plain loop, hence the 1 on both
    // sides.
    bench::Compare("hub-raise", "BM_HubRaise", 1, "BM_HubPlainLoop", 1);
    bench::Compare("bus-raise", "BM_BusRaise", 1, "BM_BusPlainLoop", 1);
    bench::Allocs("hub-raise", "BM_AllocsHubRaise", "allocs_per_raise");
    bench::Allocs("bus-raise", "BM_AllocsBusRaise", "allocs_per_raise");
    return bench::RunAndReport(argc, argv);
}
