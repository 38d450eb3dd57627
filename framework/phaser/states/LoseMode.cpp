#include "framework/phaser/states/LoseMode.h"

#include "engine/core/Debug.h"
#include "foundation/DispatchedType.h"
#include "foundation/observer/ERespond.h"
#include "framework/phaser/PhaserObj.h"
#include "framework/phaser/states/NormalMode.h"
#include "framework/playerdata/ProfManager.h"
#include "framework/screens/AScreen.h"

namespace HyperFramework::Phaser::States {

LoseMode::LoseMode(PhaserObj& owner, engine::Ptr<UIScreens::AScreen> loseScreen)
    : ABase_phaser(owner), _loseScreen(loseScreen) {}

void LoseMode::Enabled() {
    if (_loseScreen == nullptr) return;
    _loseScreen->AddEventListener(Tolvic::Observer::ChangedEventHandler(this, &LoseMode::OnEventHandler));
    _loseScreen->Activate({PlayerData::ProfManager::Instance().DataGameProgress.MechanicPassCount});
}

void LoseMode::Enabled(const Tolvic::Observer::Pack& /*data*/) {
    NotImplemented("LoseMode");
}

void LoseMode::Disabled() {
    if (_loseScreen != nullptr)
        _loseScreen->RemoveEventListener(
            Tolvic::Observer::ChangedEventHandler(this, &LoseMode::OnEventHandler));
}

void LoseMode::OnEventHandler(engine::Ptr<EComponent> /*sender*/, const Tolvic::Observer::ERespond& e) {
    if (!e.Is(DispatchedType::Process_End_Finish)) return;
    // 1 continue and 0 try again both replay the level; anything else is reported and replays too,
    // so a lost level never leaves the player in its finished scene.
    const int* answer = e.DataAs<int>();
    if (!answer || (*answer != 0 && *answer != 1))
        engine::Debug::LogError(
            "PHASER: the lose screen answered neither 0 nor 1; the level is played again");
    StateOwner().TryAgain();
    GotoState<NormalMode>();
}

}  // namespace HyperFramework::Phaser::States
