/*
 * The events a hero state must answer; all are pure virtual, so a state can be created only once
 * it defines or inherits an answer to each of them.
 */
#pragma once
#include "engine/core/Math.h"
#include "foundation/statemachine/IBaseState.h"

namespace Gorvane::Unit::MainHero::Behaviour {

// What the hero asks of its current state.
class Ibase_behaviour : public Tolvic::StateMachine::IBaseState {
public:
    virtual void OnFrameUpdate() = 0;
    virtual void OnTargetPos(const engine::Vector3& position) = 0;
    virtual void OnStartMove() = 0;
    virtual void OnEndMove() = 0;
    virtual void OnEndGame() = 0;
    virtual void OnPlayerDead() = 0;
    virtual void OnReborn() = 0;
};

}  // namespace Gorvane::Unit::MainHero::Behaviour
