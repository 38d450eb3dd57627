#pragma once
#include "foundation/statemachine/IBaseState.h"

namespace Gorvane::GameStates {

// What the game scene's states offer their owner.
class Ibase_game : public Tolvic::StateMachine::IBaseState {
public:
    virtual void StartPlayGame() = 0;
};

}  // namespace Gorvane::GameStates
