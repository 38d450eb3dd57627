#pragma once
#include <string>

#include "foundation/statemachine/ABaseState.h"
#include "game/hero/behaviour/Ibase_behaviour.h"

namespace Gorvane::Unit::MainHero {
class PlayerHero;
}  // namespace Gorvane::Unit::MainHero

namespace Gorvane::Unit::MainHero::Behaviour {

// Base of the hero's states. Entering a state sets its animator flag (AnimName) on, leaving clears
// it; a death goes to Death, the end of a game and a revive to Idle.
class Abase_mainHero : public Tolvic::StateMachine::ABaseState<PlayerHero, Abase_mainHero, Ibase_behaviour> {
public:
    Abase_mainHero(PlayerHero& owner, std::string animName)
        : ABaseState(owner), AnimName(std::move(animName)) {}

    void OnFrameUpdate() override {}
    void OnTargetPos(const engine::Vector3& /*position*/) override {}
    void OnStartMove() override {}
    void OnEndMove() override {}
    void OnPlayerDead() override;
    void OnReborn() override;
    void OnEndGame() override;

    const std::string AnimName;

protected:
    void Enabled() override { SetAnimationFlag(true); }
    void Enabled(const Tolvic::Observer::Pack& /*data*/) override { SetAnimationFlag(true); }
    void Disabled() override { SetAnimationFlag(false); }

private:
    void SetAnimationFlag(bool value);
};

// The states in which the hero can act.
class AInteraction : public Abase_mainHero {
public:
    using Abase_mainHero::Abase_mainHero;
};

class Idle final : public AInteraction {
public:
    static constexpr const char* kAnimName = "idle";
    explicit Idle(PlayerHero& owner) : AInteraction(owner, kAnimName) {}

    void OnStartMove() override;
    void OnTargetPos(const engine::Vector3& position) override;
};

class Run final : public AInteraction {
public:
    static constexpr const char* kAnimName = "run";
    explicit Run(PlayerHero& owner) : AInteraction(owner, kAnimName) {}

    void OnEndMove() override;
};

// Entering it offers the revive (when none was used), ends the life and hides the hero.
class Death final : public Abase_mainHero {
public:
    static constexpr const char* kAnimName = "death";
    explicit Death(PlayerHero& owner) : Abase_mainHero(owner, kAnimName) {}

protected:
    void Enabled() override;
};

}  // namespace Gorvane::Unit::MainHero::Behaviour
