#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "foundation/statemachine/IBaseState.h"
#include "game/level/settings/TentacleState.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Gorvane::Unit::MainHero::Tentacle::Behaviour {

// What a tentacle asks of its current state. A person's model travels as the model's transform.
class Ibase_behaviour : public Tolvic::StateMachine::IBaseState {
public:
    virtual void OnFrameUpdate() = 0;
    // Reach for something (a person handed over, a queued person).
    virtual void OnTargetPos(engine::Ptr<engine::Transform> target) = 0;
    // The ready tip took a person whose model this is.
    virtual void OnEatTarget(engine::Ptr<engine::Transform> model) = 0;
    virtual void OnTargetOut() = 0;
    // The enemy grab: reach for an enemy's anchor of that scale, then swallow it.
    virtual void OnTargetEnemy(engine::Ptr<engine::Transform> point, engine::Vector3 scale) = 0;
    virtual void OnEnemyStartEat(engine::Ptr<engine::Transform> point) = 0;
    virtual void OnSetState(Settings::TentacleState state) = 0;
    // Point at the attacked enemy; `fake`: at the lobby camera instead.
    virtual void OnAttackEnemy(engine::Ptr<engine::Transform> target, bool fake) = 0;
    virtual void OnEndAttackEnemy() = 0;
    virtual void OnShot() = 0;
};

}  // namespace Gorvane::Unit::MainHero::Tentacle::Behaviour
