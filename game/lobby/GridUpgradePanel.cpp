/*
 * Shows how much of the next upgrade's price the tokens cover and sells the upgrade. Init binds
 * the state manager, the click listener and the grid's look; UpdateView then swaps between the bar
 * and the button for a given token count, and OnUpgrade spends the tokens before it hands over to
 * the state manager. Display and payment both read Price(), so the number shown is the number
 * charged.
 */
#include "game/lobby/GridUpgradePanel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTweens.h"
#include "game/lobby/GridsManager.h"
#include "game/lobby/MergeGrid.h"
#include "game/lobby/MergeGridStateManager.h"
#include "game/services/GameEconomy.h"
#include "game/services/GridTokens.h"

namespace Gorvane::Merge {

void GridUpgradePanel::OnDestroy() {
    if (_upgradeButton && _listening)
        _upgradeButton->onClick().RemoveListener(
            engine::Delegate<void()>(this, &GridUpgradePanel::OnUpgrade));
}

void GridUpgradePanel::Init(MergeGridStateManager& stateManager) {
    _mergeGridStateManager = engine::Ptr<MergeGridStateManager>(&stateManager);
    // The flag lets Init run again without a second listener, which would make one press run
    // OnUpgrade twice.
    if (_upgradeButton && !_listening) {
        _upgradeButton->onClick().AddListener(engine::Delegate<void()>(this, &GridUpgradePanel::OnUpgrade));
        _listening = true;
    }
    const auto grid = stateManager.GetMergeGrid();
    const auto grids = grid ? grid->Manager() : nullptr;
    const SwitcherData::GridSwitcherData* look = grids ? grids->GridLook(stateManager.Type()) : nullptr;
    if (!look) return;
    if (_tokenIcon) _tokenIcon->SetSprite(look->IconSprite);
    if (_progressBar) _progressBar->SetColor(look->Color);
}

void GridUpgradePanel::UpdateView(int currentCount) {
    const int price = Price();
    // The shown count stops at the price: with a price of 10, 14 tokens read 10/10 and 7 read
    // 7/10. It equals the price exactly when the tokens cover it, which the test further down
    // relies on.
    const int value = std::min(price, currentCount);
    if (currentCount < price) {
        ShowButton(false);
    } else if (_mergeGridStateManager) {
        _mergeGridStateManager->SetUpgradeReady(true);
    }
    if (_progressBar) {
        engine::KillTweens(*_progressBar);
        _progressBar->SetFillAmount(price > 0 ? static_cast<float>(value) / static_cast<float>(price) : 1.0f);
    }
    if (_progressText) _progressText->SetText(std::to_string(value) + "/" + std::to_string(price));
    if (value != price) return;
    ShowButton(true);
    if (!_handTutor) return;
    // The view can be updated while the hand already pulses, so the old loop ends here and the new
    // one starts from full size.
    StopHand();
    engine::TweenFade(*_handTutor, 1, kHandFadeSeconds);
    engine::Transform& hand = _handTutor->transform();
    // The loop is tied to the hand's transform and has no end of its own; StopHand ends it by
    // killing the tweens of that same transform.
    engine::Tweens::Sequence()
        .SetTarget(hand)
        .Append(engine::TweenScale(hand, kHandPulseScale, kHandPulseSeconds).SetEase(engine::Ease::Linear))
        .Append(engine::TweenScale(hand, 1.0f, kHandPulseSeconds).SetEase(engine::Ease::Linear))
        .SetLoops(-1);
}

void GridUpgradePanel::ShowButton(bool show) const {
    if (_buttonContainer) _buttonContainer->SetActive(show);
    if (_progressBarContainer) _progressBarContainer->SetActive(!show);
}

void GridUpgradePanel::StopHand() const {
    if (!_handTutor) return;
    engine::KillTweens(*_handTutor);
    engine::KillTweens(_handTutor->transform());
    _handTutor->transform().SetLocalScale({1, 1, 1});
}

void GridUpgradePanel::OnUpgrade() {
    // SpendTokens comes last in the condition below, so nothing is paid when an object is missing
    // or the state index is 0.
    const auto state = _mergeGridStateManager;
    const auto economy = GameEconomy::Instance();
    const auto tokens = economy ? economy->GridTokens() : nullptr;
    // Without the tokens the view stays as it is: the button shows what the player can do.
    if (!state || state->StateIndex() == 0 || !tokens || !tokens->SpendTokens(state->Type(), Price())) return;
    StopHand();
    if (_handTutor) _handTutor->SetAlpha(0);
    ShowButton(false);
    // The view is reset before the upgrade redraws it for the next price.
    state->Upgrade();
}

}  // namespace Gorvane::Merge
