/*
 * Runs the lobby's scripted tutorial as a state machine whose progress is kept in two stored
 * integers, a step and a purchase count. Start picks the entry point from the stored step; from
 * then on the tutorial is driven by the hooks set in FillHooks and by two Services events. A
 * purchase has to reach UpdateBuyedCount before SecondTutorialState, because the second reads the
 * count to choose between the buy hint and the merge demo. OnItemStandOnCell and OnMerge then
 * decide whether a demo restarts or the start button is shown. The step in memory can run ahead of
 * the stored one, and an interrupted visit resumes from the stored one.
 */
#include "game/lobby/tutorials/Tutorial.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/lobby/ACell.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/Cell.h"
#include "game/lobby/GridsManager.h"
#include "game/lobby/ItemsPool.h"
#include "game/lobby/MergeGrid.h"
#include "game/lobby/TutorialHooks.h"
#include "game/lobby/tutorials/HandTutorial.h"
#include "game/services/Services.h"

namespace Gorvane::Merge {

namespace {
// Stored steps up to 3 still run; 4, 5 and 6 all count as over, because the checks compare with >
// rather than with one end value.
constexpr int kLastRunningState = 3;
constexpr int kFirstPurchaseState = 1;
constexpr int kSlotDemoState = 2;
// Written to storage once the first item sits in a body slot; the next Start then takes the
// kSlotDemoState case and goes straight to the start button.
constexpr int kStartHintStored = 2;
constexpr int kSecondPurchaseStored = 4;
constexpr int kMergeDemoBuyCount = 3;
constexpr int kWaitForMergeBuyCount = 2;
}  // namespace

int Tutorial::Stored(const char* key) {
    return engine::PlayerPrefs::GetInt(key, 0);
}

void Tutorial::Store(const char* key, int value) {
    engine::PlayerPrefs::SetInt(key, value);
}

// A finished tutorial is normalised here: a stored 4 or 6 becomes 5 and the object switches itself
// off.
void Tutorial::Awake() {
    _instance = engine::Ptr<Tutorial>(this);
    _tutorState = Stored(kStateKey);
    if (_tutorState > kLastRunningState) {
        Store(kStateKey, kOffState);
        gameObject().SetActive(false);
    }
}

void Tutorial::OnEnable() {
    // Storage is read again rather than _tutorState, and the return comes before the
    // subscriptions, so a finished tutorial neither listens to the events nor fills the hooks.
    if (Stored(kStateKey) > kLastRunningState) {
        gameObject().SetActive(false);
        return;
    }
    AItemTutorial::OnEnable();
    Services::OnTakeItem += engine::Delegate<void(PlayerItemType)>(this, &Tutorial::OnTakeItem);
    Services::OnShowMergeScreen += engine::Delegate<void(bool)>(this, &Tutorial::ShowStartFight);
    FillHooks();
}

void Tutorial::Start() {
    _tutorState = Stored(kStateKey);
    _buyCount = Stored(kBuyCountKey);
    if (_tutorState > kLastRunningState) {
        _completed = true;
        gameObject().SetActive(false);
        return;
    }
    // Step 0 asks for the first purchase. Step 1 means that purchase was made but its item not yet
    // placed, so the slot demo is tried again without a new purchase. Step 2 needs just the start
    // button, and 3 lands in the default case, the second round of purchases.
    switch (_tutorState) {
        case 0: BuyHint(); break;
        case kFirstPurchaseState: SecondTutorialState(); break;
        case kSlotDemoState: StartFightState(); break;
        default:
            _secondStep = true;
            BuyHint();
            break;
    }
}

void Tutorial::OnDisable() {
    // Replaces the 6 written on completion with 5; both are above the last running step, so the
    // tutorial stays over.
    if (_completed) Store(kStateKey, kOffState);
    Services::OnTakeItem -= engine::Delegate<void(PlayerItemType)>(this, &Tutorial::OnTakeItem);
    Services::OnShowMergeScreen -= engine::Delegate<void(bool)>(this, &Tutorial::ShowStartFight);
    // The hooks are shared by all tutorials, so they are cleared only by the current instance;
    // otherwise an older one going away would cut off its successor.
    if (_instance.get() == this) TutorialHooks::Instance().scripted = {};
    AItemTutorial::OnDisable();
}

void Tutorial::OnDestroy() {
    if (_instance.get() == this) _instance = nullptr;
    AItemTutorial::OnDestroy();
}

void Tutorial::FillHooks() {
    // The shop and the cells reach the tutorial through these while its object is active.
    TutorialHooks::Scripted& hooks = TutorialHooks::Instance().scripted;
    // The lambdas look the instance up at call time and capture nothing, so a hook copied
    // elsewhere does nothing once the tutorial is gone.
    hooks.isActive = [] {
        const engine::Ptr<Tutorial> t = Instance();
        return t && t->gameObject().activeInHierarchy();
    };
    hooks.updateBuyedCount = [] {
        if (const auto t = Instance()) t->UpdateBuyedCount();
    };
    hooks.secondTutorialState = [] {
        if (const auto t = Instance()) t->SecondTutorialState();
    };
    hooks.onItemStandOnCell = [](const engine::Ptr<ACell>& cell) {
        if (const auto t = Instance()) t->OnItemStandOnCell(cell);
    };
    hooks.onMerge = [](bool playerCell) {
        if (const auto t = Instance()) t->OnMerge(playerCell);
    };
    hooks.cannotPay = [] {
        if (const auto t = Instance()) t->OnCannotPay();
    };
}

// --- purchases ------------------------------------------------------------------------------------

void Tutorial::UpdateBuyedCount() {
    // Once the merge demo runs, more purchases are not counted: a count past three would bring the
    // buy hint back and keep the start button away for the rest of the visit.
    if (!_cells.empty()) return;
    ++_buyCount;
    Store(kBuyCountKey, _buyCount);
    if (_buyCount > 1) Store(kStateKey, kSecondPurchaseStored);
}

void Tutorial::SecondTutorialState() {
    // Stored before the steps below move _tutorState on: with 1 in memory, 1 is stored and
    // SlotDemo then raises the memory to 2. A visit that ends during the demo therefore comes back
    // to it.
    Store(kStateKey, _tutorState);
    if (_mergeCompleted) return;
    if (_tutorState == kFirstPurchaseState)
        SlotDemo();
    else if (_buyCount == kMergeDemoBuyCount)
        MergeDemo();
    else
        BuyHint();
}

void Tutorial::OnCannotPay() {
    // A player who follows the hand with too few coins would be kept from the level for good; the
    // stored step stays, so the next visit asks for the purchase again.
    if (_ghost) return;  // a demo is running: its own hint leads
    engine::Debug::Log("Tutorial: the hinted purchase cannot be paid; the start button is shown");
    StartFightState();
}

// --- hints ----------------------------------------------------------------------------------------

void Tutorial::BuyHint() {
    // Raises the step in memory only; storage follows at the next SecondTutorialState. From a
    // stored 0 this gives 1, which makes the next purchase start the slot demo. From a stored 3 it
    // gives 4, so the purchase count decides instead.
    ++_tutorState;
    PointAtBuyButton();
}

void Tutorial::PointAtBuyButton() {
    // Listeners of the event run arbitrary code and may destroy this tutorial, so self is tested
    // before any member is touched again. StartFightState guards itself the same way.
    const engine::Ptr<Tutorial> self(this);
    Services::CallOnShowStartButton(false);
    if (self) HandToBuyButton();
}

void Tutorial::HandToBuyButton() {
    if (!_hand) return;
    _hand->SetAnchor(AnchorOf(_purchaseButtonAnchor), false, false);
    _hand->Show();
    _hand->Scaling();
}

void Tutorial::StartFightState() {
    if (_ghost) {
        StopDemo();
        // A ghost frozen mid-fade would hang over the grid.
        _ghost.SetAlpha(0);
    }
    const engine::Ptr<Tutorial> self(this);
    Services::CallOnShowStartButton(true);
    if (!self || !_hand) return;
    _hand->SetAnchor(AnchorOf(_startButtonAnchor), false, false);
    _hand->Show();
    _hand->Scaling();
}

void Tutorial::SlotDemo() {
    const engine::Ptr<MergeGrid> grid = MonsterGrid();
    const engine::Ptr<Cell> cell = grid ? grid->GetCellWithItem() : nullptr;
    if (!cell) {
        // Nothing to show flying: the hand asks for the purchase again and the next one tries anew.
        engine::Debug::LogWarning("Tutorial: the Monster grid holds no item for the slot demo");
        // _tutorState is left at 1 here, which is what sends the next purchase back into SlotDemo;
        // BuyHint would raise it to 2 and break that.
        PointAtBuyButton();
        return;
    }
    _tutorState = kSlotDemoState;
    if (_hand) _hand->Hide(0);
    _currentItem = cell->Item();
    MakeGhost();
    _itemTake = false;
    AnchorHandOnGhost(false);
    ShowTutor(AnchorOf(_anchor), kSlotDemoDelay, kSlotDemoSeconds, kSlotDemoFadeDelay, false, kSlotDemoFadeDelay);
}

void Tutorial::RestartSlotDemo() {
    // Without a ghost there is no demo to restart, for example after SlotDemo found no item.
    if (!_ghost) return;
    _itemTake = false;
    StopDemo();
    AnchorHandOnGhost(false);
    ShowTutor(AnchorOf(_anchor), kSlotDemoDelay, kSlotDemoSeconds, kSlotDemoFadeDelay, false, kSlotDemoFadeDelay);
}

void Tutorial::MergeDemo() {
    // A restart keeps the pair chosen the first time. The grid is searched again only when no pair
    // was chosen yet or one of the two items has gone.
    if (_cells.empty() || !_currentItem || !_targetItem) {
        const engine::Ptr<MergeGrid> grid = MonsterGrid();
        std::vector<engine::Ptr<Cell>> cells = grid ? grid->GetCellsWithItems() : std::vector<engine::Ptr<Cell>>{};
        if (cells.size() < 2) {
            // No pair to show: this purchase is not the one the demo waits for, the next one is.
            engine::Debug::LogWarning("Tutorial: the Monster grid holds {0} item(s), the merge demo needs two",
                                      cells.size());
            // An empty _cells lets UpdateBuyedCount count again, and going back to 2 makes the
            // next purchase number 3, the value that leads here.
            _cells.clear();
            _buyCount = kWaitForMergeBuyCount;
            Store(kBuyCountKey, _buyCount);
            PointAtBuyButton();
            return;
        }
        _cells = std::move(cells);
        // The ghost copies the second item found and flies to the first, so the two must be
        // different cells; the size check above guarantees both indices.
        _currentItem = _cells[1]->Item();
        _targetItem = _cells[0]->Item();
        MakeGhost();
    }
    // Storage already says "over" when the demo begins, so leaving halfway does not bring the
    // tutorial back. _buyCount in memory stays 3 on purpose of the tests in OnItemStandOnCell,
    // which tell this phase by that value.
    Store(kStateKey, kOffState);
    Store(kBuyCountKey, kSecondVisitBuyCount);
    _itemTake = false;
    AnchorHandOnGhost(false);
    ShowTutor(ModelOf(_targetItem), 0, kMergeDemoSeconds, 0, false, kSlotDemoFadeDelay);
}

void Tutorial::RestartMergeDemo() {
    _itemTake = false;
    StopDemo();
    MergeDemo();
}

// --- the player's moves ---------------------------------------------------------------------------

void Tutorial::OnTakeItem(PlayerItemType /*slot*/) {
    _itemTake = true;
    // Must come before StartCoroutine below, or the new fade would be stopped along with the old
    // demo.
    StopAllCoroutines();
    if (_hand) _hand->Hide(0);
    if (isActiveAndEnabled()) StartCoroutine(HideModelAlpha());
}

void Tutorial::OnItemStandOnCell(const engine::Ptr<ACell>& cell) {
    if (_completed) return;
    const bool bodySlot = cell && cell->IsBodySlot();
    // The first visit's demo is tested before the counts, since its step alone identifies it. Any
    // cell that is not a body slot, including a null one, replays the demo.
    if (_tutorState == kSlotDemoState) {
        if (bodySlot) {
            StartFightState();
            Store(kStateKey, kStartHintStored);
        } else {
            RestartSlotDemo();
        }
    } else if (_buyCount == kWaitForMergeBuyCount) {
        // Two purchases and a merge already done: the player merged without waiting for the demo,
        // so the next placed item ends the tutorial on whatever cell it lands.
        if (!_mergeCompleted) return;
        _completed = true;
        StartFightState();
        Store(kStateKey, kCompletedState);
    } else if (_buyCount != kMergeDemoBuyCount) {
        HandToBuyButton();
    } else if (!_mergeCompleted) {
        // With three purchases the order is fixed: first the merge, then the merged item into a
        // body slot. A wrong move replays the demo of the phase the player is in.
        RestartMergeDemo();
    } else if (bodySlot) {
        StartFightState();
        Store(kStateKey, kCompletedState);
        _completed = true;
    } else {
        RestartSlotDemo();
    }
}

void Tutorial::OnMerge(bool playerCell) {
    if (_mergeCompleted) return;
    // Set before anything else so that a later merge is ignored; SecondTutorialState also stops
    // giving hints from here on.
    _mergeCompleted = true;
    if (playerCell) {
        // No slot demo is needed when the merge happened on a player cell. The start hint waits
        // until ShowStartFight hears that the merge screen is hidden.
        _fastMerge = true;
        return;
    }
    const engine::Ptr<MergeGrid> grid = MonsterGrid();
    const engine::Ptr<Cell> best = grid ? grid->GetCellWithMaxLevelItem() : nullptr;
    if (!best) {
        engine::Debug::LogWarning("Tutorial: the Monster grid holds no merged item to show");
        StartFightState();
        return;
    }
    // The ghost now copies the highest-level item on the grid, taken to be the merge result, and
    // the demo leads it to the slot anchor.
    _currentItem = best->Item();
    MakeGhost();
    StopAllCoroutines();
    if (_hand) _hand->Hide(0);
    _itemTake = false;
    AnchorHandOnGhost(false);
    ShowTutor(AnchorOf(_anchor), kSlotDemoDelay, kSlotDemoSeconds, kSlotDemoFadeDelay, false, kSlotDemoFadeDelay);
}

void Tutorial::ShowStartFight(bool shown) {
    if (!shown && _fastMerge) StartFightState();
}

// --- look-ups -------------------------------------------------------------------------------------

engine::Ptr<MergeGrid> Tutorial::MonsterGrid() const {
    // The assigned pool wins over the global one. GridsManager::Instance() is asked only when
    // there is no pool at all, and callers must handle a null grid.
    const engine::Ptr<ItemsPool> pool = _itemsPool ? _itemsPool : ItemsPool::Instance();
    const engine::Ptr<GridsManager> grids = pool ? pool->GetGridsManager() : GridsManager::Instance();
    return grids ? grids->GetGrid(GridType::Monster) : nullptr;
}

engine::Ptr<engine::Transform> Tutorial::AnchorOf(const engine::Ptr<engine::GameObject>& anchor) const {
    return anchor ? engine::Ptr<engine::Transform>(&anchor->transform()) : nullptr;
}

}  // namespace Gorvane::Merge
