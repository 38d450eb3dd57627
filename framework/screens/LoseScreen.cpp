/*
 * Passes itself to the reward button on enable, fills the level title on activation, and
 * dispatches choice 0 before the base handles a reward.
 */
#include "framework/screens/LoseScreen.h"

#include "framework/screens/LevelTitle.h"
#include "game/ui/RewardButton.h"

namespace HyperFramework::UIScreens {

void LoseScreen::OnEnable() {
    AScreen::OnEnable();
    if (_rewardButton) _rewardButton->SetScreen(*this);
}

void LoseScreen::NextlevelAfterReward() {
    // WinScreen dispatches 1 at this point.
    DispatchChoice(0);
    AScreen::NextlevelAfterReward();
}

void LoseScreen::Activate(const std::vector<std::any>& parameters) {
    AScreen::Activate(parameters);
    ShowLevelTitle(_titleScr, LevelNumberOf(parameters));
}

}  // namespace HyperFramework::UIScreens
