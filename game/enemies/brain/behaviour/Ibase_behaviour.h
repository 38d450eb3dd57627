#pragma once
#include "engine/core/Ptr.h"
#include "foundation/statemachine/IBaseState.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Gorvane::Unit::Characters::Spell::Character::Behaviour {

// What the brain's soldier asks of its current state.
class Ibase_behaviour : public Tolvic::StateMachine::IBaseState {
public:
    virtual void OnFrameUpdate() = 0;
    // The hero is in sight: shoot at it.
    virtual void OnShot(const engine::Ptr<engine::Transform>& target) = 0;
    // The hero got away from the brain: run after it.
    virtual void OnPursing(const engine::Ptr<engine::Transform>& target) = 0;
    virtual void OnReturnHome() = 0;
    // The brain died.
    virtual void OnNeutral() = 0;
    virtual void OnPlayerEat() = 0;
};

}  // namespace Gorvane::Unit::Characters::Spell::Character::Behaviour
