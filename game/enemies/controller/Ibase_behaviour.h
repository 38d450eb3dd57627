#pragma once
#include "engine/core/Math.h"
#include "foundation/statemachine/IBaseState.h"

namespace Gorvane::Unit::Characters::EnemyController {

// What the attack controller asks of its current state.
class Ibase_behaviour : public Tolvic::StateMachine::IBaseState {
public:
    virtual void OnFrameUpdate() = 0;
    virtual void OnTargetPos(const engine::Vector3& position) = 0;
    virtual void OnAttack() = 0;
    virtual void OnDeath() = 0;
    virtual void OnLook(bool value) = 0;
};

}  // namespace Gorvane::Unit::Characters::EnemyController
