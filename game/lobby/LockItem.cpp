/*
 * Takes a cell's lock from purchase progress to opening. UpdateView shows the progress,
 * ReadyToOpen swaps the bar and lock image for the button, and Open removes the lock from its
 * cell. With _useClick set, Open waits for OnPress; otherwise ReadyToOpen calls it directly.
 */
#include "game/lobby/LockItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTweens.h"
#include "game/lobby/Cell.h"
#include "game/lobby/GridsManager.h"
#include "game/lobby/MergeGrid.h"
#include "game/lobby/TutorialHooks.h"
#include "game/services/Services.h"

namespace Gorvane::Merge {

void LockItem::Awake() {
    if (_button) _button->onClick().AddListener(engine::Delegate<void()>(this, &LockItem::OnPress));
}

void LockItem::OnDestroy() {
    if (_button) _button->onClick().RemoveListener(engine::Delegate<void()>(this, &LockItem::OnPress));
}

// For 3 of 4 the bar moves towards 0.75 and the text reads "3/4".
void LockItem::UpdateView(int current, int target) {
    if (_progressLine) {
        // A target of 0 counts as reached rather than dividing by it.
        const float share = target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 1.0f;
        // Stops the previous fill, so that quick successive updates do not leave two tweens
        // driving the same bar.
        engine::KillTweens(*_progressLine);
        engine::TweenFillAmount(*_progressLine, share, kFillSeconds);
    }
    if (_progressText) _progressText->SetText(std::to_string(current) + "/" + std::to_string(target));
}

void LockItem::ShowProgressBar() {
    if (_progressBar) _progressBar->SetActive(true);
}

void LockItem::HideProgressBar() {
    if (_progressBar) _progressBar->SetActive(false);
}

void LockItem::ReadyToOpen() {
    HideProgressBar();
    if (_button) _button->gameObject().SetActive(true);
    if (_lockImage) _lockImage->gameObject().SetActive(false);
    _ready = true;
    // Without a click the lock opens inside this call, so on return _ready is already false again.
    if (!_useClick) Open();
}

void LockItem::OnPress() {
    if (!_ready || !_useClick) return;
    const engine::Ptr<MergeGrid> grid = _cell ? _cell->Grid() : nullptr;
    // On a tutorial grid the press also ends the grids tutorial and lifts its blocks on switchers,
    // merging and buttons, all before the cell opens.
    if (grid && grid->UseTutorial()) {
        TutorialHooks::Instance().HideGridsTutorial();
        if (const auto grids = grid->Manager()) grids->UnlockAllSwitchers();
        Services::CallOnMergeDisable(false);
        Services::CallOnDisableMergeButtons(false);
    }
    Open();
}

void LockItem::Open() {
    // Cleared first, so a further press is refused by OnPress.
    _ready = false;
    const engine::Ptr<LockItem> self(this);
    if (_cell) _cell->RemoveLockItem();
    // self is tested again because the lock may no longer exist once the cell has removed it.
    if (self) gameObject().SetActive(false);
}

}  // namespace Gorvane::Merge
