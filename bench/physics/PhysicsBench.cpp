/*
 * Times physics steps, ray casts and sphere overlaps on the shared level, each through the engine
 * and in plain Bullet. Every benchmark builds its own world and runs kWarmUp steps before timing,
 * so the capsules have dropped to the floor. The step benchmarks push each capsule before every
 * step and report heap allocations per step; the query benchmarks push nothing and never step
 * while timed. Hit and overlap totals per iteration are reported so that the two sides can be
 * compared for results as well as speed.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "bench/AllocCounter.h"
#include "bench/physics/LevelScene.h"
#include "bench/physics/PhysicsBench.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace bench {
namespace {

// At 0.02 s a step this is one second. Capsules start 0.2 above the floor and need about ten steps
// to land.
constexpr int kWarmUp = 50;
// The level changes as the capsules are pushed about, so both worlds run the same kSteps steps, not
// the same time: otherwise the faster one would be measured on a later, busier level.

void PushEngine(EngineLevel& l, int step) {
    for (std::size_t i = 0; i < l.bodies.size(); ++i) {
        engine::Rigidbody& rb = *l.bodies[i];
        const engine::Vector3 v = Push(i, step);
        // Only x and z are replaced. Writing Push's y of 0 would cancel the fall at every step.
        rb.SetVelocity({v.x, rb.velocity().y, v.z});
    }
}

void PushRaw(RawLevel& l, int step) {
    for (std::size_t i = 0; i < l.bodies.size(); ++i) {
        btRigidBody& rb = *l.bodies[i];
        const engine::Vector3 v = Push(i, step);
        rb.setLinearVelocity(btVector3(v.x, rb.getLinearVelocity().y(), v.z));
        // Bullet lets slow bodies sleep, and setting a velocity doesn't wake them.
        rb.activate(true);
    }
}

void BM_PhysicsStepEngine(benchmark::State& state) {
    EngineLevel l;
    int step = 0;
    for (; step < kWarmUp; ++step) {
        PushEngine(l, step);
        l.engine->Step(0.02f);
    }
    // Read after the warm-up, so building the level and the first growth of buffers are left out
    // of the count.
    const std::uint64_t before = Allocations();
    std::int64_t steps = 0;
    for (auto _ : state) {
        // step goes on from 50, so headings turn smoothly from warm-up into the timed run.
        PushEngine(l, step++);
        l.engine->Step(0.02f);
        ++steps;
    }
    state.counters["allocs"] = static_cast<double>(Allocations() - before) / static_cast<double>(steps);
}
BENCHMARK(BM_PhysicsStepEngine)
    ->Name("physics-step/engine")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kSteps);

void BM_PhysicsStepRaw(benchmark::State& state) {
    RawLevel l;
    int step = 0;
    for (; step < kWarmUp; ++step) {
        PushRaw(l, step);
        // Zero substeps makes Bullet advance by exactly the time given, in one step, with no
        // leftover carried to the next call.
        l.world.stepSimulation(0.02f, 0, 0.02f);
    }
    const std::uint64_t before = Allocations();
    std::int64_t steps = 0;
    for (auto _ : state) {
        PushRaw(l, step++);
        l.world.stepSimulation(0.02f, 0, 0.02f);
        ++steps;
    }
    state.counters["allocs"] = static_cast<double>(Allocations() - before) / static_cast<double>(steps);
}
BENCHMARK(BM_PhysicsStepRaw)->Name("physics-step/raw")->Unit(benchmark::kMicrosecond)->Iterations(kSteps);

void BM_RaycastEngine(benchmark::State& state) {
    EngineLevel l;
    for (int s = 0; s < kWarmUp; ++s)
        l.engine->Step(0.02f);
    const Level& lv = TheLevel();
    int hits = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < lv.probes.size(); ++i) {
            engine::RaycastHit hit;
            hits += engine::Physics::Raycast(lv.probes[i], lv.directions[i], hit, 20,
                                             engine::Physics::kAllLayers);
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastEngine)->Name("raycast/engine")->Unit(benchmark::kMicrosecond);

void BM_RaycastRaw(benchmark::State& state) {
    RawLevel l;
    for (int s = 0; s < kWarmUp; ++s)
        l.world.stepSimulation(0.02f, 0, 0.02f);
    const Level& lv = TheLevel();
    int hits = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < lv.probes.size(); ++i) {
            // The stored directions are slightly longer than 1, so they are normalised for the ray
            // to be 20 units long. It drops about 0.999 over that length, so from y = 1 it ends
            // just above the floor.
            const engine::Vector3 d = engine::Normalized(lv.directions[i]);
            const btVector3 from(lv.probes[i].x, lv.probes[i].y, lv.probes[i].z);
            const btVector3 to = from + btVector3(d.x, d.y, d.z) * 20;
            // A new callback for each ray, because it keeps the closest hit so far and would cut
            // the next ray short.
            btCollisionWorld::ClosestRayResultCallback cb(from, to);
            l.world.rayTest(from, to, cb);
            hits += cb.hasHit();
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastRaw)->Name("raycast/raw")->Unit(benchmark::kMicrosecond);

void BM_OverlapEngine(benchmark::State& state) {
    EngineLevel l;
    for (int s = 0; s < kWarmUp; ++s)
        l.engine->Step(0.02f);
    const Level& lv = TheLevel();
    std::array<engine::Ptr<engine::Collider>, 32> found;
    int total = 0;
    for (auto _ : state) {
        for (const engine::Vector3& p : lv.probes)
            total += engine::Physics::OverlapSphereNonAlloc(p, 1.5f, found, engine::Physics::kAllLayers);
    }
    benchmark::DoNotOptimize(total);
    state.counters["found"] = static_cast<double>(total) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapEngine)->Name("overlap/engine")->Unit(benchmark::kMicrosecond);

// Collects the distinct objects touching query. Bullet reports contact points, so one object may
// come up several times, and query may be on either side of the pair. The inherited filter group
// is the default one, which the static objects' mask accepts.
struct RawOverlap final : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* query = nullptr;
    std::vector<const btCollisionObject*> found;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Bullet also reports points that are near but not yet touching; a positive distance marks
        // those.
        if (cp.getDistance() > 0) return 0;
        const btCollisionObject* o =
            w0->getCollisionObject() == query ? w1->getCollisionObject() : w0->getCollisionObject();
        for (const btCollisionObject* f : found)
            if (f == o) return 0;
        found.push_back(o);
        return 0;
    }
};

void BM_OverlapRaw(benchmark::State& state) {
    RawLevel l;
    for (int s = 0; s < kWarmUp; ++s)
        l.world.stepSimulation(0.02f, 0, 0.02f);
    const Level& lv = TheLevel();
    btSphereShape sphere(1.5f);
    // Never added to the world, so it can't collide with the capsules or turn up in its own
    // results.
    btCollisionObject query;
    query.setCollisionShape(&sphere);
    RawOverlap cb;
    cb.query = &query;
    cb.found.reserve(32);
    std::size_t total = 0;
    for (auto _ : state) {
        for (const engine::Vector3& p : lv.probes) {
            query.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            // contactTest only adds to found. Objects left from the last probe would be taken as
            // duplicates and the count would come out short.
            cb.found.clear();
            l.world.contactTest(&query, cb);
            total += cb.found.size();
        }
    }
    benchmark::DoNotOptimize(total);
    state.counters["found"] = static_cast<double>(total) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapRaw)->Name("overlap/raw")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
