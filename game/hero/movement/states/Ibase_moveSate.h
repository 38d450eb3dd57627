#pragma once
#include "engine/core/Math.h"
#include "foundation/statemachine/IBaseState.h"

namespace Gorvane::Unit::MainHero::Movement::States {

// What the movement controller asks of its current mode.
class Ibase_moveSate : public Tolvic::StateMachine::IBaseState {
public:
    // Once per physics step.
    virtual void OnFrameUpdate() = 0;
    // Turn the hero to `rotation` (Euler degrees), then move in the other plane.
    virtual void OnSwitchAxis(const engine::Vector3& rotation) = 0;
};

}  // namespace Gorvane::Unit::MainHero::Movement::States
