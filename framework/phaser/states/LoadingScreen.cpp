/*
 * Keeps the loading screen up while this state is current: entering activates it, OnLevelLoaded
 * moves on to NormalMode, and leaving makes the screen destroy itself.
 */
#include "framework/phaser/states/LoadingScreen.h"

#include "framework/phaser/PhaserObj.h"

#include "framework/phaser/states/NormalMode.h"
#include "framework/screens/LoadingScreen.h"

namespace HyperFramework::Phaser::States {

LoadingScreen::LoadingScreen(PhaserObj& owner, engine::Ptr<UIScreens::LoadingScreen> loadingScr)
    : ABase_phaser(owner), _loadingScr(loadingScr) {}

void LoadingScreen::Enabled() {
    // The screen is optional; without one the state still waits for OnLevelLoaded.
    if (_loadingScr != nullptr) _loadingScr->Activate({});
}

void LoadingScreen::Enabled(const Tolvic::Observer::Pack& /*data*/) {
    NotImplemented("LoadingScreen");
}

void LoadingScreen::Disabled() {
    if (_loadingScr != nullptr) _loadingScr->AutoDestroy();
}

void LoadingScreen::OnLevelLoaded() {
    GotoState<NormalMode>();
}

}  // namespace HyperFramework::Phaser::States
