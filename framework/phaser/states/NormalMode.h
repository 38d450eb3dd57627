#pragma once
#include <string>

#include "engine/core/Ptr.h"
#include "framework/phaser/ABase_phaser.h"

namespace HyperFramework::UIScreens {
class TargetMessage;
}

namespace HyperFramework::Phaser::States {

// During play: shows the goal texts the module posts and hands wins and losses to their states.
class NormalMode : public ABase_phaser {
public:
    NormalMode(PhaserObj& owner, engine::Ptr<UIScreens::TargetMessage> targetMsg);

    void OnMechTarget(const std::string& targetMess) override;
    void OnWin() override;
    void OnWin(engine::Ptr<Components::AStopper> stopper) override;
    // Nothing takes a win's extra data yet: it is reported and played as a plain win, so the
    // finished scene is never left without a way on.
    void OnWin(const Tolvic::Observer::Pack& data) override;
    void OnLose() override;

protected:
    void Enabled() override {}
    void Enabled(const Tolvic::Observer::Pack& data) override;
    void Disabled() override {}

private:
    engine::Ptr<UIScreens::TargetMessage> _targetMsg;
};

}  // namespace HyperFramework::Phaser::States
