#pragma once
#include "engine/core/Math.h"
#include "foundation/statemachine/IBaseState.h"

namespace Gorvane::Unit::Characters::Behaviour {

// What the doctor asks of its current state.
class Ibase_behaviour : public Tolvic::StateMachine::IBaseState {
public:
    virtual void OnFrameUpdate() = 0;
    // The hero came near: where to flee.
    virtual void OnTargetPos(const engine::Vector3& position) = 0;
    virtual void OnPlayerEat() = 0;
    virtual void OnObstacleDeath() = 0;
};

}  // namespace Gorvane::Unit::Characters::Behaviour
