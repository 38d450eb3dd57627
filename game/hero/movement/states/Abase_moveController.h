#pragma once
#include "foundation/statemachine/ABaseState.h"
#include "game/hero/movement/states/Ibase_moveSate.h"

namespace Gorvane::Unit::MainHero::Movement {
class MovementController;
}  // namespace Gorvane::Unit::MainHero::Movement

namespace Gorvane::Unit::MainHero::Movement::States {

// Base of the movement modes: every operation does nothing unless a mode says otherwise.
class Abase_moveController
    : public Tolvic::StateMachine::ABaseState<MovementController, Abase_moveController, Ibase_moveSate> {
public:
    using ABaseState::ABaseState;

    void OnFrameUpdate() override {}
    void OnSwitchAxis(const engine::Vector3& /*rotation*/) override {}

protected:
    void Enabled() override {}
    void Enabled(const Tolvic::Observer::Pack& /*data*/) override {}
    void Disabled() override {}
};

// The modes in which the hero plays.
class APlay : public Abase_moveController {
public:
    using Abase_moveController::Abase_moveController;
};

// Modes that nothing enters yet.
class Tap final : public APlay {
public:
    using APlay::APlay;
};
class Pause final : public Abase_moveController {
public:
    using Abase_moveController::Abase_moveController;
};

}  // namespace Gorvane::Unit::MainHero::Movement::States
