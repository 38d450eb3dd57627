// 1,000 curve animations stepped by the central updater each frame, against the same curve
// evaluations and transform writes made in a plain loop.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocCounter.h"
#include "bench/BenchTable.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "toolkit/animation/CoroutineAnimation.h"

namespace {

constexpr int kAnimations = 1000;
constexpr float kDt = 1.0f / 60.0f;

using Quarn::Animation::CoroutineAnimation;

// Turns on four curves: position y, rotation y, scale x and scale z. BM_CurvePlainLoop evaluates
// the same four by hand, so a curve added here must be added there for the comparison to stay
// fair.
void Configure(CoroutineAnimation& a) {
    a.isLoop = true;
    a.duration = 1.5f;
    a.animatePosition = true;
    a.positionCurves.useY = true;
    a.positionCurves.curveY = engine::AnimationCurve::EaseInOut(0, 0, 1, 2);
    a.animateRotation = true;
    a.rotationCurves.useY = true;
    a.rotationCurves.curveY = engine::AnimationCurve::Linear(0, 0, 1, 360);
    a.animateScale = true;
    a.scaleCurves.useX = a.scaleCurves.useZ = true;
    a.scaleCurves.curveX = a.scaleCurves.curveZ = engine::AnimationCurve::EaseInOut(0, 1, 1, 1.2f);
}

struct Scene {
    // Declared before the handles, so it is destroyed after them. The member does not hide the
    // namespace in engine::Engine, because a name before :: is looked up only among namespaces and
    // types.
    std::unique_ptr<engine::Engine> engine;
    std::vector<engine::Ptr<CoroutineAnimation>> animations;
    Scene() {
        engine::Debug::SetEcho(false);
        engine = std::make_unique<engine::Engine>(engine::EngineConfig{});
        engine->Step(kDt);
        for (int i = 0; i < kAnimations; ++i) {
            auto go = engine::GameObject::Create("Anim");
            auto a = go->AddComponent<CoroutineAnimation>();
            Configure(*a);
            a->Play(1);
            animations.push_back(a);
        }
        // One frame after Play, so that first-frame work of the new animations stays out of the
        // measured loops.
        engine->Step(kDt);
    }
};

void BM_CurveAnimationsFrame(benchmark::State& state) {
    Scene s;
    for (auto _ : state)
        s.engine->Step(kDt);
    state.SetItemsProcessed(state.iterations() * kAnimations);
}
BENCHMARK(BM_CurveAnimationsFrame);

// The same work by hand: evaluate the curves and write the local pose of every object.
void BM_CurvePlainLoop(benchmark::State& state) {
    Scene s;
    // The same scene is built and its animations stopped, so both benchmarks step an engine with
    // the same objects and differ in who drives the curves.
    for (auto& a : s.animations)
        a->Stop();
    s.engine->Step(kDt);
    std::vector<engine::Transform*> transforms;
    for (auto& a : s.animations)
        transforms.push_back(&a->transform());
    // Every animation went through the same Configure, so the curves of the first can stand for
    // all of them.
    const CoroutineAnimation& proto = *s.animations.front();
    float t = 0;
    for (auto _ : state) {
        // Progress runs from 0 to 1 over the duration: each frame adds (1/60) / 1.5 = 1/90, so it
        // starts again after about 90 frames.
        t += kDt / proto.duration;
        if (t >= 1) t = 0;
        for (engine::Transform* tr : transforms) {
            // The pose is read first and only the animated axis replaced, which leaves the other
            // components as they were.
            engine::Vector3 p = tr->localPosition();
            p.y = proto.positionCurves.curveY.Evaluate(t);
            tr->SetLocalPosition(p);
            engine::Vector3 e = tr->localEulerAngles();
            e.y = proto.rotationCurves.curveY.Evaluate(t);
            tr->SetLocalEulerAngles(e);
            engine::Vector3 sc = tr->localScale();
            sc.x = proto.scaleCurves.curveX.Evaluate(t);
            sc.z = proto.scaleCurves.curveZ.Evaluate(t);
            tr->SetLocalScale(sc);
        }
        // Keeps the cost of an ordinary engine frame on this side too, since the animated
        // benchmark pays it in its own Step.
        s.engine->Step(kDt);
    }
    state.SetItemsProcessed(state.iterations() * kAnimations);
}
BENCHMARK(BM_CurvePlainLoop);

void BM_AllocsCurveAnimations(benchmark::State& state) {
    Scene s;
    // 120 frames are two seconds, longer than the 1.5 second duration, so the warm-up includes a
    // loop restart.
    for (int i = 0; i < 120; ++i)
        s.engine->Step(kDt);
    std::uint64_t allocations = 0, frames = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::AllocationCount();
        s.engine->Step(kDt);
        allocations += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_AllocsCurveAnimations);

}  // namespace

int main(int argc, char** argv) {
    bench::Compare("curve-animation", "BM_CurveAnimationsFrame", kAnimations, "BM_CurvePlainLoop",
                   kAnimations);
    bench::Allocs("curve-animation", "BM_AllocsCurveAnimations", "allocs_per_frame");
    return bench::RunAndReport(argc, argv);
}
