// Pooled particle effects: 200 spawned per second of game time and taken back by the effect pool as
// they stop, for a minute at 60 frames a second. The pool is pre-filled as a registry's list would
// do it; after a warm-up play makes no heap allocation.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/AllocCounter.h"
#include "bench/BenchTable.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "toolkit/ToolkitEffectsTypes.h"
#include "toolkit/pools/RawFXPool.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kFramesPerMinute = 3600;
constexpr int kWarmupFrames = 600;  // ten seconds: long enough to meet the peak of live effects
constexpr double kSpawnsPerSecond = 200;
constexpr int kPrespawned = 300;

struct Scene {
    std::unique_ptr<engine::Engine> engine;
    engine::Ptr<engine::ParticleSystem> effect;
    engine::Ptr<Quarn::Pool::RawFXPool> pool;
    double owed = 0;  // spawns due but not yet made
    int spawned = 0;

    Scene() {
        engine::Debug::SetEcho(false);
        engine = std::make_unique<engine::Engine>(engine::EngineConfig{});
        engine::RegisterRenderTypes();
        Quarn::RegisterToolkitEffectsTypes();
        auto go = engine::GameObject::Create("Hit");
        go->SetActive(false);
        effect = go->AddComponent<engine::ParticleSystem>();
        effect->main().loop = false;
        effect->main().duration = 0.3f;
        effect->main().startLifetime = 0.3f;
        effect->main().maxParticles = 16;
        effect->emission().rateOverTime = 20;
        pool = Quarn::Pool::RawFXPool::Instance();
        // As a registry's pre-creation list would: more than the peak of effects alive at once.
        pool->PrespawnParticles(effect, kPrespawned);
        engine->Step(kDt);
    }
    void Frame() {
        owed += kSpawnsPerSecond * kDt;
        while (owed >= 1) {
            owed -= 1;
            const float x = static_cast<float>(spawned++ % 50);
            benchmark::DoNotOptimize(pool->UniversalSpawnParticle(effect, engine::Vector3{x, 0, 0}));
        }
        engine->Step(kDt);
    }
};

// One frame of the steady state: its share of spawns, the frame loop and the pool's late pass.
void BM_PooledEffectsFrame(benchmark::State& state) {
    Scene s;
    for (int i = 0; i < kWarmupFrames; ++i)
        s.Frame();
    for (auto _ : state)
        s.Frame();
    state.SetItemsProcessed(state.iterations());
    state.counters["active"] = s.pool->ActiveCount();
}
BENCHMARK(BM_PooledEffectsFrame);

// A whole minute of game time; the heap allocations after the warm-up.
void BM_AllocsPooledEffectsMinute(benchmark::State& state) {
    std::uint64_t allocations = 0, frames = 0;
    int instances = 0;
    for (auto _ : state) {
        Scene s;
        for (int i = 0; i < kWarmupFrames; ++i)
            s.Frame();
        state.counters["instances_warm"] = s.pool->GetDebugInfo().Total();
        const std::uint64_t before = bench::AllocationCount();
        for (int i = kWarmupFrames; i < kFramesPerMinute; ++i)
            s.Frame();
        allocations += bench::AllocationCount() - before;
        frames += kFramesPerMinute - kWarmupFrames;
        const auto info = s.pool->GetDebugInfo();
        instances = info.Total();
    }
    state.counters["allocs_after_warmup"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    state.counters["instances"] = instances;
}
BENCHMARK(BM_AllocsPooledEffectsMinute)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // No reference: a hand-made pool of particle effects would be a second engine.
    bench::Single("pooled-effects-frame", "BM_PooledEffectsFrame", 1);
    // A fixed iteration count is part of the benchmark's reported name.
    bench::Allocs("pooled-effects-frame", "BM_AllocsPooledEffectsMinute/iterations:1", "allocs_per_frame");
    bench::Allocs("pooled-effects-minute", "BM_AllocsPooledEffectsMinute/iterations:1",
                  "allocs_after_warmup");
    return bench::RunAndReport(argc, argv);
}
