// 500 animators with 4 parameters and 6 states, stepped as the frame loop does.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocCounter.h"
#include "bench/BenchTable.h"
#include "bench/tween/BenchEngine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Systems.h"
#include "engine/core/World.h"

namespace {

using namespace engine;

// States and parameters are referred to by name, so the strings in the transitions must match the
// lists above them. Going from Idle to Run takes both run and a current_run above 0.1; the
// benchmark writes 0.5, which leaves the bool to decide.
std::unique_ptr<AnimatorController> MakeController() {
    using T = AnimatorControllerParameterType;
    using M = AnimatorConditionMode;
    auto c = std::make_unique<AnimatorController>();
    c->parameters = {{"idle", T::Bool, 0, 0, true},
                     {"run", T::Bool, 0, 0, false},
                     {"current_run", T::Float, 0, 0, false},
                     {"attack", T::Trigger, 0, 0, false}};
    const char* names[] = {"Idle", "Run", "Attack", "Hit", "Spawn", "Death"};
    for (const char* n : names)
        c->states.push_back({n, 0.8f, 1, true, {}, {}});
    c->transitions = {
        {"Any State", "Attack", false, 1, false, {{"attack", M::If, 0}}},
        {"Idle", "Run", false, 1, false, {{"run", M::If, 0}, {"current_run", M::Greater, 0.1f}}},
        {"Run", "Idle", false, 1, false, {{"run", M::IfNot, 0}}},
        {"Attack", "Hit", true, 1, false, {}},
        {"Hit", "Idle", true, 0.5f, false, {}},
        {"Spawn", "Idle", true, 1, false, {}},
    };
    return c;
}

void BM_Animators500(benchmark::State& state) {
    auto eng = bench::MakeEngine();
    auto ctrl = MakeController();
    // The controller is owned here and not by the world. It must be unregistered before this
    // function returns, because ctrl is declared after eng and is destroyed first.
    eng->world().RegisterObject(*ctrl);
    std::vector<Ptr<Animator>> animators;
    for (int i = 0; i < 500; ++i) {
        auto a = GameObject::Create("Enemy")->AddComponent<Animator>();
        a->SetController(Ptr<AnimatorController>(ctrl.get()));
        animators.push_back(a);
    }
    // Calling the system directly leaves the rest of the engine frame out of the measurement.
    AnimatorSystem& sys = GetSystem<AnimatorSystem>();
    // Hashed once before the loop, so that string hashing is not part of the frame cost.
    const int run = Animator::StringToHash("run"), attack = Animator::StringToHash("attack");
    const int speed = Animator::StringToHash("current_run");
    // Three updates come before the allocation count starts, to keep first-use work out of it.
    for (int i = 0; i < 3; ++i)
        sys.Update();
    const std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        // Each frame a few parameters change, as gameplay does.
        for (std::size_t i = static_cast<std::size_t>(frames % 7); i < animators.size(); i += 7) {
            // The start index moves with the frame, so each animator is visited once in seven
            // frames, and run flips between visits. In frame 8 the loop takes 1, 8, 15 and so on,
            // and 8 / 7 = 1 is odd, so run becomes false.
            animators[i]->SetBool(run, (frames / 7) % 2 == 0);
            animators[i]->SetFloat(speed, 0.5f);
            if (i % 5 == 0) animators[i]->SetTrigger(attack);
        }
        sys.Update();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
    state.SetItemsProcessed(frames * 500);
    eng->world().UnregisterObject(*ctrl);
}
BENCHMARK(BM_Animators500)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // One benchmark feeds both time entries: with 1 as a whole frame, with 500 as the share of one
    // animator.
    bench::Single("animator-500-frame", "BM_Animators500", 1);
    bench::Single("animator-update", "BM_Animators500", 500);
    bench::Allocs("animator-500-frame", "BM_Animators500", "allocs_per_frame");
    return bench::RunAndReport(argc, argv);
}
