#pragma once
#include <string>

#include "engine/core/Ptr.h"
#include "engine/tween/Tween.h"
#include "foundation/statemachine/ABaseState.h"
#include "game/enemies/controller/Ibase_behaviour.h"

namespace Gorvane::Unit::MainHero {
class PlayerHero;
}  // namespace Gorvane::Unit::MainHero

namespace Gorvane::Unit::Characters::EnemyController {

class BehaviourController;

// Base of the attack controller's states. A state sets its animator flag (AnimName) while it is
// current; an empty name sets nothing.
class Abase_controller
    : public Tolvic::StateMachine::ABaseState<BehaviourController, Abase_controller, Ibase_behaviour> {
public:
    explicit Abase_controller(BehaviourController& owner, std::string animName = {})
        : ABaseState(owner), AnimName(std::move(animName)) {}

    void OnFrameUpdate() override {}
    void OnTargetPos(const engine::Vector3& /*position*/) override {}
    void OnAttack() override;
    void OnDeath() override;
    void OnLook(bool /*value*/) override {}

    std::string AnimName;

protected:
    void Enabled() override { SetAnimationFlag(true); }
    void Enabled(const Tolvic::Observer::Pack& /*data*/) override { SetAnimationFlag(true); }
    void Disabled() override { SetAnimationFlag(false); }

    void SetAnimationFlag(bool value);
};

class Idle final : public Abase_controller {
public:
    explicit Idle(BehaviourController& owner) : Abase_controller(owner, "idle") {}
};

// Faces the hero: one look-at tween after another, each aimed where the hero stands when it starts.
class Attack final : public Abase_controller {
public:
    explicit Attack(BehaviourController& owner) : Abase_controller(owner) {}

    void OnLook(bool value) override;
    void OnDeath() override;
    bool IsLooking() const { return _activate; }
    // The last look-at ended: the next one, while the loop runs.
    void ContinueLook();

protected:
    void Enabled() override;
    void Enabled(const Tolvic::Observer::Pack& data) override;
    void Disabled() override;

private:
    // Chosen on entry, so a flag the ability set in its own Init counts.
    void ChooseAnimName();
    void LookAt();

    engine::Ptr<MainHero::PlayerHero> _hero;
    bool _activate = false;
    engine::Tween _look;
};

class Death final : public Abase_controller {
public:
    explicit Death(BehaviourController& owner) : Abase_controller(owner) {}

    void OnAttack() override {}

protected:
    void Enabled() override {}
};

}  // namespace Gorvane::Unit::Characters::EnemyController
