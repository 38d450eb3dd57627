#pragma once
#include "foundation/statemachine/ABaseState.h"
#include "game/level/states/Ibase_game.h"

namespace Gorvane {
class SceneCtrl;
}  // namespace Gorvane

namespace Gorvane::GameStates {

// Base of the game scene's states, owned by the scene module. A state that takes no parameters
// ignores them, and the other way round.
class Abase_game : public Tolvic::StateMachine::ABaseState<SceneCtrl, Abase_game, Ibase_game> {
public:
    using ABaseState::ABaseState;

    void StartPlayGame() override {}

protected:
    void Enabled() override {}
    void Enabled(const Tolvic::Observer::Pack& /*data*/) override {}
    void Disabled() override {}
};

}  // namespace Gorvane::GameStates
