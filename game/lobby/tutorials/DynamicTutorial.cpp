/*
 * Turns lobby events into item hints drawn with the base class's ghost and hand. Start raises two
 * stored visit counters, a purchase or a merge zeroes its own, and OnDisable writes them back. The
 * slot hint begins in OnFirstShowItem and the merge hint in ShowMergeHint; both make the ghost,
 * start its demo and only then call Listen(true). From there a taken item pauses the demo and an
 * item set down on a cell restarts it, with the _show flags choosing which one.
 */
#include "game/lobby/tutorials/DynamicTutorial.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/lobby/ACell.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/Cell.h"
#include "game/lobby/ItemModelContainer.h"
#include "game/lobby/MergeGrid.h"
#include "game/lobby/PlayerItemCell.h"
#include "game/lobby/TutorialHooks.h"
#include "game/lobby/tutorials/HandTutorial.h"
#include "game/services/GameEconomy.h"
#include "game/services/Services.h"

namespace Gorvane::Merge {

// The take and stand events are left out here because they matter only while a ghost hint runs;
// Listen adds them then. What is added here must be removed in OnDisable with the same object and
// method.
void DynamicTutorial::OnEnable() {
    AItemTutorial::OnEnable();
    Services::OnMergeItemPurchase += engine::Delegate<void()>(this, &DynamicTutorial::OnPurchase);
    Services::OnMergeItemsMerged += engine::Delegate<void()>(this, &DynamicTutorial::OnMerged);
    Services::OnFirstShowItem +=
        engine::Delegate<void(engine::Ptr<BodyItem>)>(this, &DynamicTutorial::OnFirstShowItem);
    Services::OnSwitchGrid += engine::Delegate<void(GridType)>(this, &DynamicTutorial::OnSwitchGrid);
}

// This visit counts at once: a stored 1 becomes 2, which already meets the default threshold of 2,
// while a first visit with nothing stored gives 1.
void DynamicTutorial::Start() {
    _currentVisitsWithoutPurchases = engine::PlayerPrefs::GetInt(kVisitsWithoutPurchasesKey, 0) + 1;
    _currentVisitsWithoutMerge = engine::PlayerPrefs::GetInt(kVisitsWithoutMergeKey, 0) + 1;
    _countersRead = true;
}

void DynamicTutorial::OnDisable() {
    Services::OnMergeItemPurchase -= engine::Delegate<void()>(this, &DynamicTutorial::OnPurchase);
    Services::OnMergeItemsMerged -= engine::Delegate<void()>(this, &DynamicTutorial::OnMerged);
    Services::OnFirstShowItem -=
        engine::Delegate<void(engine::Ptr<BodyItem>)>(this, &DynamicTutorial::OnFirstShowItem);
    Services::OnSwitchGrid -= engine::Delegate<void(GridType)>(this, &DynamicTutorial::OnSwitchGrid);
    // A hint may still be running, so its two extra subscriptions are dropped as well; without one
    // the guard in Listen makes this a no-op.
    Listen(false);
    // Counters that were never read would store a visit that did not happen.
    if (_countersRead) {
        engine::PlayerPrefs::SetInt(kVisitsWithoutPurchasesKey, _currentVisitsWithoutPurchases);
        engine::PlayerPrefs::SetInt(kVisitsWithoutMergeKey, _currentVisitsWithoutMerge);
    }
    AItemTutorial::OnDisable();
}

void DynamicTutorial::Listen(bool listen) {
    // Repeated calls with the same value do nothing, so the handlers are not added twice when one
    // hint starts while another is already listening.
    if (listen == _listening) return;
    _listening = listen;
    if (listen) {
        Services::OnItemStandOnCell +=
            engine::Delegate<void(engine::Ptr<ACell>)>(this, &DynamicTutorial::OnItemStandOnCell);
        Services::OnTakeItem += engine::Delegate<void(PlayerItemType)>(this, &DynamicTutorial::OnTakeItem);
    } else {
        Services::OnItemStandOnCell -=
            engine::Delegate<void(engine::Ptr<ACell>)>(this, &DynamicTutorial::OnItemStandOnCell);
        Services::OnTakeItem -= engine::Delegate<void(PlayerItemType)>(this, &DynamicTutorial::OnTakeItem);
    }
}

// --- what the player does -------------------------------------------------------------------------

void DynamicTutorial::OnPurchase() {
    // Zeroed whether or not the hint is up. The next visit then starts at 1, below the default
    // threshold of 2.
    _currentVisitsWithoutPurchases = 0;
    if (_showPurchasesItem) TutorPause();
}

void DynamicTutorial::OnMerged() {
    _currentVisitsWithoutMerge = 0;
    if (!_showMergeItems) return;
    // Listening ends first, so an item coming to rest after the merge cannot restart the merge
    // demo on a ghost that is about to be dropped.
    Listen(false);
    TutorPause();
    _ghost.Drop();
}

void DynamicTutorial::OnSwitchGrid(GridType /*type*/) {
    // The limits differ by hint: the second switch already rules out the merge and purchase hints
    // (more than 1), the third also the slot hint (more than 2).
    ++_gridSwitchCount;
    TutorPause();
}

void DynamicTutorial::OnTakeItem(PlayerItemType /*slot*/) {
    TutorPause();
}

// Shared by every pause. The hand is hidden even without a ghost, because the purchase hint uses
// the hand alone.
void DynamicTutorial::TutorPause() {
    _itemTake = true;
    if (_ghost) {
        // StopDemo ends this component's routines, so the fade-out has to start after it or it
        // would be ended too.
        StopDemo();
        if (isActiveAndEnabled()) StartCoroutine(HideModelAlpha());
    }
    if (_hand) _hand->Hide(0);
}

void DynamicTutorial::OnItemStandOnCell(engine::Ptr<ACell> /*cell*/) {
    // The slot hint is tested first and wins when both flags are set.
    if (_showSetItem) {
        const engine::Ptr<BodyItem> item = _currentItem;
        if (item && engine::PlayerPrefs::GetInt("Show" + PlayerItemTypeName(item->GetPlayerItemType()), 0) != 0) {
            // The slot has been filled: the hints are over for this visit.
            gameObject().SetActive(false);
            // Returning here keeps SetItemDemo from starting a new demo on the object just
            // switched off.
            return;
        }
        SetItemDemo();
    } else if (_showMergeItems) {
        MergeItemsDemo();
    }
}

// --- hints ----------------------------------------------------------------------------------------

void DynamicTutorial::OnFirstShowItem(engine::Ptr<BodyItem> item) {
    if (!item || _gridSwitchCount > 2 || _showSetItem) return;
    // The first-run tutorial teaches the same move with its own ghost; two at once would cross.
    if (TutorialHooks::Instance().ScriptedTutorialActive()) return;
    engine::Ptr<PlayerItemCell> slot;
    // Empty entries are skipped, and with several slots of the same type the last one in the list
    // is taken.
    for (const auto& cell : _playerItemCells)
        if (cell && cell->Type() == item->GetPlayerItemType()) slot = cell;
    if (!slot) {
        engine::Debug::LogWarning("DynamicTutorial: no body slot takes {0} items; the hint is skipped",
                                  PlayerItemTypeName(item->GetPlayerItemType()));
        return;
    }
    // Whatever demo or hand is showing is stopped before MakeGhost replaces the ghost.
    TutorPause();
    // Set before the ghost is made, so a failed MakeGhost also uses up this hint.
    _showSetItem = true;
    _currentItem = item;
    if (!MakeGhost()) return;
    _targetAnchor = engine::Ptr<engine::Transform>(&slot->transform());
    SetItemDemo();
    Listen(true);
}

void DynamicTutorial::SetItemDemo() {
    // TutorPause left this true, and the demo repeats only until an item is taken, so it is
    // cleared before each start.
    _itemTake = false;
    StopDemo();
    if (_hand) {
        // The anchor is set before Show, so the hand fades in already on the ghost and then
        // follows it on screen.
        _hand->SetAnchor(_ghost ? engine::Ptr<engine::Transform>(_ghost.transform()) : nullptr, true, true);
        _hand->Show();
    }
    ShowTutor(_targetAnchor, kSetItemDelay, kSetItemSeconds, kSetItemFadeDelay, true, kSetItemFadeDelay);
}

void DynamicTutorial::MergeItemsDemo() {
    _itemTake = false;
    StopDemo();
    // The target's model is looked up again at each restart instead of being kept from the first
    // run.
    ShowTutor(ModelOf(_targetItem), 0, kMergeSeconds, 0, false, 0);
}

void DynamicTutorial::StartVisitHints() {
    if (isActiveAndEnabled()) StartCoroutine(VisitHints());
}

engine::Routine DynamicTutorial::VisitHints() {
    // With the default idle time this waits 2 + 0.5 = 2.5 seconds.
    co_await engine::WaitForSeconds(_playerIdleTime + kIdleMargin);
    // The merge hint has priority: with both counters at 2 or more, only it is tried, and the
    // purchase hint comes as its fallback.
    if (_currentVisitsWithoutMerge >= _visitsWithoutMerge)
        ShowMergeHint();
    else if (_currentVisitsWithoutPurchases >= _visitsWithoutPurchases)
        ShowPurchaseHint();
}

void DynamicTutorial::ShowMergeHint() {
    if (_gridSwitchCount > 1 || _showSetItem || _showMergeItems) return;
    const std::vector<engine::Ptr<Cell>> pair =
        _mergeGrid ? _mergeGrid->GetCellsWithItemsRedyToMerge() : std::vector<engine::Ptr<Cell>>{};
    if (pair.size() < 2) {
        // Without a pair to merge, the purchase hint is tried even if its own counter is still
        // below the threshold.
        ShowPurchaseHint();
        return;
    }
    _showMergeItems = true;
    _mergeCells = pair;
    // The second cell's item is the one that jumps, and the first cell's item is where it lands.
    _currentItem = pair[1]->Item();
    _targetItem = pair[0]->Item();
    if (!MakeGhost()) return;
    // The ghost has no parent, so its local scale is its world scale; taking the model's lossy
    // scale keeps it as large as the item on the grid.
    if (const auto model = _currentItem->ModelContainer())
        _ghost.transform()->SetLocalScale(model->transform().lossyScale());
    _itemTake = false;
    AnchorHandOnGhost(false);
    ShowTutor(ModelOf(_targetItem), 0, kMergeSeconds, 0, false, 0);
    Listen(true);
}

void DynamicTutorial::ShowPurchaseHint() {
    if (_gridSwitchCount > 1 || _showSetItem || _showPurchasesItem) return;
    const engine::Ptr<GameEconomy> economy = GameEconomy::Instance();
    // The hint shows only when the economy accepts the current cost, so the hand does not point at
    // a purchase the player cannot pay for.
    if (!economy || !economy->CheckDNABalance(economy->GetCurrentCost())) return;
    if (_hand) {
        // With look off, the hand copies the button's position once, without the world-to-screen
        // step used for ghosts.
        _hand->SetAnchor(_purchaseButtonAnchor ? engine::Ptr<engine::Transform>(&_purchaseButtonAnchor->transform())
                                               : nullptr,
                         false, false);
        _hand->Show();
        _hand->Scaling();
    }
    // From now on OnPurchase hides the hand, and a second call returns early.
    _showPurchasesItem = true;
}

}  // namespace Gorvane::Merge
