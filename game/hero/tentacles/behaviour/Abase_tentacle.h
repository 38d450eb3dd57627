#pragma once
#include <cstdint>
#include <utility>

#include "engine/core/Ptr.h"
#include "foundation/statemachine/ABaseState.h"
#include "game/hero/tentacles/Tentacle.h"
#include "game/hero/tentacles/behaviour/Ibase_behaviour.h"

namespace engine {
class TailAnimator;
}  // namespace engine

namespace Gorvane::Unit::MainHero::Tentacle::Behaviour {

// Base of a tentacle's states: the default answers to its events, the tail presets of the tentacle
// state asset and the converging length ramp the states share.
class Abase_tentacle : public Tolvic::StateMachine::ABaseState<Tentacle, Abase_tentacle, Ibase_behaviour> {
public:
    Abase_tentacle(Tentacle& owner, engine::Ptr<Settings::TentaclesData> data)
        : ABaseState(owner), tentaclesData(std::move(data)) {}

    void OnFrameUpdate() override {}
    void OnTargetPos(engine::Ptr<engine::Transform> /*target*/) override {}
    void OnEatTarget(engine::Ptr<engine::Transform> /*model*/) override {}
    void OnTargetOut() override {}
    void OnTargetEnemy(engine::Ptr<engine::Transform> point, engine::Vector3 scale) override;
    void OnEnemyStartEat(engine::Ptr<engine::Transform> point) override;
    void OnSetState(Settings::TentacleState state) override;
    void OnAttackEnemy(engine::Ptr<engine::Transform> target, bool fake) override;
    void OnEndAttackEnemy() override {}
    void OnShot() override {}

    // Copies the asset's tail presets of `state` onto the tail (all matching entries, in order), then
    // re-applies the IK limits; nothing when the tentacle ignores the asset.
    virtual void OnSetParametrs(Settings::TentacleState state);

    // --- the length ramp, read by tests ---
    bool RampRunning() const { return smooth; }
    float RampEnd() const { return endValue; }

protected:
    void Enabled() override {}
    void Enabled(const Tolvic::Observer::Pack& /*data*/) override {}
    void Disabled() override {}

    Tentacle& Owner() const { return StateOwner(); }
    engine::TailAnimator* Tail() const;
    const TentacleStateSettings& StateSettings() const { return StateOwner().StateSettings(); }
    float LengthMultiplier() const;
    void SetLengthMultiplier(float value) const;

    // The ramp from the current length to `end` over `duration`, running (or set up to start later).
    void StartRamp(float end, float duration, bool running = true);
    // One frame of a running ramp: true once it has come to its end, which the state then finishes.
    bool StepRamp();
    // The ramp stops at its end value.
    void FinishRamp();
    void StopRamp() { smooth = false; }

    // The aim point follows `target` raised by `yOffset` and is the tail's IK target.
    void AimAt(engine::Ptr<engine::Transform> target, float yOffset) const;
    void AimAtTip() const;
    // A carried model leaves: switched off and unparented.
    static void DropModel(engine::Ptr<engine::Transform>& model);
    // One eating effect at the tip; false when none is free.
    bool PlayEatingFx() const;

    // A callback that runs only while this tentacle and these very states are alive: tweens and
    // ramps may end after the tentacle or its states are gone.
    template <class F>
    auto Guarded(F f) const {
        return [tentacle = engine::Ptr<Tentacle>(&StateOwner()), generation = StateOwner().StatesGeneration(),
                f = std::move(f)]() mutable {
            if (const Tentacle* t = tentacle.get(); t && t->StatesGeneration() == generation) f();
        };
    }

    engine::Ptr<Settings::TentaclesData> tentaclesData;
    float startValue = 0;
    float currentValue = 0;
    float endValue = 0;
    float time = 0;
    float elapsed = 0;
    bool smooth = false;
};

}  // namespace Gorvane::Unit::MainHero::Tentacle::Behaviour
