#pragma once
#include "engine/core/Ptr.h"
#include "foundation/statemachine/IBaseState.h"

namespace engine {
class Transform;
}  // namespace engine
namespace Gorvane::Unit::MainHero {
class PlayerHero;
}  // namespace Gorvane::Unit::MainHero

namespace Gorvane::Unit::Characters::Behaviours {

// What the soldier asks of its current state.
class Ibase_behaviour : public Tolvic::StateMachine::IBaseState {
public:
    virtual void OnFrameUpdate() = 0;
    virtual void OnTargetPos(const engine::Ptr<engine::Transform>& target) = 0;
    virtual void OnPlayerEat() = 0;
    // The hero came near: turn to it and shoot.
    virtual void OnPlayerShot(const engine::Ptr<MainHero::PlayerHero>& hero) = 0;
    virtual void OnPlayerEscape(const engine::Ptr<engine::Transform>& target) = 0;
};

}  // namespace Gorvane::Unit::Characters::Behaviours
