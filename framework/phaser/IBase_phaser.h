/*
 * Sets the contract between the sequencer and its states: a frame tick, a deferred call, and
 * reports of level loading, targets and the level's end. A win can be reported bare, with a
 * stopper or with a data pack, and a state may treat each form differently.
 */
#pragma once
#include <functional>
#include <string>

#include "engine/core/Ptr.h"
#include "foundation/observer/Pack.h"
#include "foundation/statemachine/IBaseState.h"

namespace HyperFramework::Phaser {

namespace Components {
class AStopper;
}

// What the sequencer asks of its current state.
class IBase_phaser : public Tolvic::StateMachine::IBaseState {
public:
    virtual void OnFrameUpdate() = 0;
    virtual void PreformOnceUpdateCall(std::function<void()> call) = 0;
    virtual void OnLevelLoaded() = 0;
    virtual void OnMechTarget(const std::string& targetMess) = 0;
    virtual void OnWin() = 0;
    virtual void OnWin(engine::Ptr<Components::AStopper> stopper) = 0;
    virtual void OnWin(const Tolvic::Observer::Pack& data) = 0;
    virtual void OnLose() = 0;
};

}  // namespace HyperFramework::Phaser
