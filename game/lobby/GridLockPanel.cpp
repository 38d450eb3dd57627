/*
 * Shows how many tokens a locked grid has towards its price and opens the grid once they suffice.
 * UpdateView fills the bar and, for an upgrade call, leads through a delay to Unlock, which checks
 * the grid's state and spends the tokens. Beside this it can start LeadTutorial, which locks the
 * other switchers and waits for its turn to point at this one. The delay and the tutorial have a
 * handle each, and a new start replaces the old run.
 */
#include "game/lobby/GridLockPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/lobby/GidsSwitcher.h"
#include "game/lobby/GridsManager.h"
#include "game/lobby/MergeGrid.h"
#include "game/lobby/MergeGridStateManager.h"
#include "game/lobby/SwitchManager.h"
#include "game/lobby/TutorialHooks.h"
#include "game/services/GameEconomy.h"
#include "game/services/GridTokens.h"

namespace Gorvane::Merge {

void GridLockPanel::Init(MergeGridStateManager& stateManager, int cost) {
    _mergeGridStateManager = engine::Ptr<MergeGridStateManager>(&stateManager);
    _cost = cost;
    if (_progressBar) {
        // A fill left from an earlier UpdateView would go on moving the emptied bar.
        engine::KillTweens(*_progressBar);
        _progressBar->SetFillAmount(0);
    }
    const auto grid = stateManager.GetMergeGrid();
    const auto grids = grid ? grid->Manager() : nullptr;
    const SwitcherData::GridSwitcherData* look = grids ? grids->GridLook(stateManager.Type()) : nullptr;
    if (!look) return;
    if (_tokenIcon) _tokenIcon->SetSprite(look->IconSprite);
    if (_pattern) _pattern->SetSprite(look->PurchaseButtonPattern);
    if (_progressBar) _progressBar->SetColor(look->Color);
}

void GridLockPanel::UpdateView(int currentCount, bool upgrade, bool tutorCall) {
    const int price = Price();
    // Capped for display: 25 tokens towards a price of 20 show as 20/20, and value == price then
    // means the price is covered.
    const int value = std::min(price, currentCount);
    // An unlock still waiting belongs to the previous count; this call decides anew.
    if (_unlock) StopCoroutine(_unlock);
    _unlock = {};
    if (_progressBar) {
        engine::KillTweens(*_progressBar);
        _progressBar->SetFillAmount(0);
        // 12 of 20 fills the bar to 0.6; a price of 0 counts as full, which avoids dividing by
        // zero.
        const float share = price > 0 ? static_cast<float>(value) / static_cast<float>(price) : 1.0f;
        const engine::Ptr<GridLockPanel> self(this);
        const bool opens = upgrade && value == price;
        engine::TweenFillAmount(*_progressBar, share, kFillSeconds)
            .SetDelay(kFillDelay)
            .OnComplete([self, opens] {
                if (self && opens && self->isActiveAndEnabled())
                    self->_unlock = self->StartCoroutine(self->UnlockAfter(kUnlockDelay));
            });
    } else if (upgrade && value == price && isActiveAndEnabled()) {
        // Without a bar no tween can report its end, so the timer waits out the whole animation
        // time itself.
        _unlock = StartCoroutine(UnlockAfter(kFillDelay + kFillSeconds + kUnlockDelay));
    }
    if (_progressText) _progressText->SetText(std::to_string(value) + "/" + std::to_string(price));
    if (value != price || !_mergeGridStateManager) return;
    // Ready at once, ahead of the bar's animation.
    _mergeGridStateManager->SetLockReady(true);
    const auto grid = _mergeGridStateManager->GetMergeGrid();
    if (!tutorCall || !grid || !grid->UseTutorial() || !isActiveAndEnabled()) return;
    // The grids tutorial points at this grid's switcher: the row holds still meanwhile.
    if (const auto grids = grid->Manager())
        if (const auto switches = grids->SwitchManager()) switches->SetIgnore(true);
    if (_tutorial) StopCoroutine(_tutorial);
    _tutorial = StartCoroutine(LeadTutorial());
}

engine::Routine GridLockPanel::LeadTutorial() {
    engine::Ptr<GidsSwitcher> switcher;
    // The state manager gets its switcher in GidsSwitcher::Init, which may come later, so this
    // asks again every frame.
    while (!(switcher = _mergeGridStateManager ? _mergeGridStateManager->GidsSwitcher() : nullptr))
        co_await engine::NextFrame{};
    switcher->LockOther();
    switcher->SetTutorialAction([] { TutorialHooks::Instance().HideGridsTutorial(); });
    // The first-run tutorial leads first: it keeps the switchers locked and needs the buy button the
    // grids tutorial turns off, so showing both would leave the player nothing to press.
    while (!TutorialHooks::Instance().GridsTutorialReady() || TutorialHooks::Instance().ScriptedTutorialActive())
        co_await engine::NextFrame{};
    _tutorial = {};
    // Frames have passed since it was found, so the switcher may be gone.
    if (!switcher) co_return;
    const auto pivot = switcher->TutorialPivot();
    TutorialHooks::Instance().ShowGridsTutorial(pivot ? pivot->position() : switcher->transform().position());
}

engine::Routine GridLockPanel::UnlockAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    _unlock = {};
    Unlock();
}

void GridLockPanel::Unlock() {
    const auto state = _mergeGridStateManager;
    // Once open, a late timer must not open the grid a second time (that would be a free upgrade).
    if (!state || state->StateIndex() != 0) return;
    const auto economy = GameEconomy::Instance();
    const auto tokens = economy ? economy->GridTokens() : nullptr;
    // Paying comes before opening: a refused payment leaves the grid locked.
    if (!tokens || !tokens->SpendTokens(state->Type(), Price())) return;
    state->OnUnlock();
    const auto grid = state->GetMergeGrid();
    const auto grids = grid ? grid->Manager() : nullptr;
    // Releases the row that UpdateView held still for the tutorial.
    if (const auto switches = grids ? grids->SwitchManager() : nullptr) switches->SetIgnore(false);
}

}  // namespace Gorvane::Merge
