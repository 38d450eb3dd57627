/*
 * Turns what a module reports during play into screen messages and state changes. Goal texts go
 * straight to the message panel, while a win or a loss leaves for WinMode or LoseMode; a win may
 * carry a stopper along.
 */
#include "framework/phaser/states/NormalMode.h"

#include "engine/core/Debug.h"
#include "framework/phaser/PhaserObj.h"
#include "framework/phaser/states/LoseMode.h"
#include "framework/phaser/states/WinMode.h"
#include "framework/screens/TargetMessage.h"

namespace HyperFramework::Phaser::States {

NormalMode::NormalMode(PhaserObj& owner, engine::Ptr<UIScreens::TargetMessage> targetMsg)
    : ABase_phaser(owner), _targetMsg(targetMsg) {
    if (_targetMsg != nullptr) _targetMsg->DeactivateGO(true);
}

void NormalMode::Enabled(const Tolvic::Observer::Pack& /*data*/) {
    NotImplemented("NormalMode");
}

void NormalMode::OnMechTarget(const std::string& targetMess) {
    if (_targetMsg != nullptr) _targetMsg->ShowMessage(targetMess);
}

void NormalMode::OnWin() {
    GotoState<WinMode>();
}

// The stopper travels as element 0 of the pack, the position and type WinMode::Enabled looks for.
void NormalMode::OnWin(engine::Ptr<Components::AStopper> stopper) {
    GotoState<WinMode>(Tolvic::Observer::Pack{stopper});
}

void NormalMode::OnWin(const Tolvic::Observer::Pack& /*data*/) {
    engine::Debug::LogError("PHASER: a win with extra data is not supported; played as a plain win");
    OnWin();
}

void NormalMode::OnLose() {
    GotoState<LoseMode>();
}

}  // namespace HyperFramework::Phaser::States
