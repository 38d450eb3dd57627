#pragma once
#include <functional>
#include <string>

#include "foundation/statemachine/ABaseState.h"
#include "framework/phaser/IBase_phaser.h"

namespace HyperFramework::Phaser {

class PhaserObj;

// Base of the sequencer's states: every report is ignored unless a state says otherwise.
class ABase_phaser : public Tolvic::StateMachine::ABaseState<PhaserObj, ABase_phaser, IBase_phaser> {
public:
    using ABaseState::ABaseState;

    // Runs the call queued for this tick, once.
    void OnFrameUpdate() override;
    // Queues a call for the next tick, replacing any queued one.
    void PreformOnceUpdateCall(std::function<void()> call) override;
    void OnLevelLoaded() override {}
    void OnMechTarget(const std::string& /*targetMess*/) override {}
    // A level's end that this state cannot take is dropped with a warning: nothing follows it, so the
    // log must say why the game stays in the finished scene.
    void OnWin() override { IgnoredEnd("win"); }
    void OnWin(engine::Ptr<Components::AStopper> /*stopper*/) override { IgnoredEnd("win"); }
    void OnWin(const Tolvic::Observer::Pack& /*data*/) override { IgnoredEnd("win"); }
    void OnLose() override { IgnoredEnd("lose"); }

protected:
    void IgnoredEnd(const char* end) const;
    // The states that take no parameters say so when entered with some.
    void NotImplemented(const char* state) const;

private:
    std::function<void()> _onceCallOnUpdate;
};

}  // namespace HyperFramework::Phaser
