/*
 * Restores the saved items shortly after the lobby is enabled, then turns pointer input into drags
 * between grid cells and hero slots. OnPress, OnHold and OnRelease share _currentBodyItem, the
 * item being carried, and _tempCell, the cell highlighted last. Releasing a carried item picks one
 * outcome, and EndDrop then clears both. Grid upgrades arrive through an event and replace items
 * with the same pool calls that a merge uses.
 */
#include "game/lobby/MergeLobbyManager.h"

#include <algorithm>
#include <any>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/playerdata/ProfManager.h"
#include "game/common/PlayerRotater.h"
#include "game/hero/PlayerHero.h"
#include "game/hero/body/BodyConstructor.h"
#include "game/level/audio/AudioManager.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/BodyItemsData.h"
#include "game/lobby/Cell.h"
#include "game/lobby/GridsManager.h"
#include "game/lobby/ItemIndicator.h"
#include "game/lobby/ItemsPool.h"
#include "game/lobby/MergeEnumEvents.h"
#include "game/lobby/MergeGrid.h"
#include "game/lobby/MergeSaves.h"
#include "game/lobby/PlayerItemCell.h"
#include "game/lobby/TutorialHooks.h"
#include "game/services/Services.h"
#include "toolkit/events/LESAggregator.h"

namespace Gorvane::Merge {

namespace {

// The three overloads form a chain from item or cell to its event hub; a null at any link drops
// the event, so callers need no checks of their own.
void Raise(const engine::Ptr<Quarn::Events::LESAggregator>& hub, MergeEnumEvents e) {
    if (hub) hub->Invoke(e);
}

void Raise(const engine::Ptr<ACell>& cell, MergeEnumEvents e) {
    if (cell) Raise(cell->LESAggregator(), e);
}

void Raise(const engine::Ptr<BodyItem>& item, MergeEnumEvents e) {
    if (item) Raise(item->LESAggregator(), e);
}

}  // namespace

// --- set-up ---------------------------------------------------------------------------------------

void MergeLobbyManager::OnEnable() {
    // OnDisable has to remove these same three delegates, or the events would go on calling a
    // disabled manager.
    Services::OnShowMergeScreen += engine::Delegate<void(bool)>(this, &MergeLobbyManager::SetPause);
    Services::OnMergeDisable += engine::Delegate<void(bool)>(this, &MergeLobbyManager::SetPause);
    Services::OnUpradeGrid += engine::Delegate<void(GridType, int)>(this, &MergeLobbyManager::OnUpgradeGrid);
    _camera = engine::Camera::main();
    // The slots need the hero before StartSequence fills them, because a slot without a hero holds
    // its item but dresses nobody.
    for (const auto& slot : _playerItems)
        if (slot) slot->Init(_playerHero);
    if (_itemsPool) {
        _itemsPool->SetGridsManager(_gridsManager);
        _itemsPool->InitDebbuger();
    }
    StartCoroutine(StartSequence());
}

void MergeLobbyManager::OnDisable() {
    Services::OnShowMergeScreen -= engine::Delegate<void(bool)>(this, &MergeLobbyManager::SetPause);
    Services::OnMergeDisable -= engine::Delegate<void(bool)>(this, &MergeLobbyManager::SetPause);
    Services::OnUpradeGrid -= engine::Delegate<void(GridType, int)>(this, &MergeLobbyManager::OnUpgradeGrid);
}

engine::Routine MergeLobbyManager::StartSequence() {
    // The order after the wait matters. Tentacles go first and claim the back slot, so a saved
    // back item that follows finds it taken and is refused by Equip. Until the wait is over
    // _audioManager is null and Play does nothing.
    co_await engine::WaitForSeconds(kStartDelay);
    _audioManager = AudioManager::Instance();
    RestoreTentacles();
    RestoreEquippedItems();
    if (_itemsPool) _itemsPool->GetSaves();
}

void MergeLobbyManager::RestoreTentacles() {
    // The preference holds a count while the table is indexed from 0: 3 tentacles give level 2,
    // and a missing or zero count gives -1, which restores nothing.
    const int level = engine::PlayerPrefs::GetInt(kTentaclesCountKey, 0) - 1;
    const engine::Ptr<PlayerItemCell> back = SlotFor(PlayerItemType::Back);
    const auto table = _itemsPool ? _itemsPool->GetBodyItemsData() : nullptr;
    if (level < 0 || !back || !table) return;
    const int count = table->LevelCount(EnemyType::None);
    if (count == 0) {
        engine::Debug::LogWarning("MergeLobbyManager: the item table has no tentacles row");
        return;
    }
    // More tentacles than the table has levels: the player keeps the highest tentacles item.
    const int shown = std::min(level, count - 1);
    if (shown != level)
        engine::Debug::LogWarning(
            "MergeLobbyManager: {0} tentacles are past the item table; level {1} is shown", level + 1,
            shown + 1);
    const BodyItemsData::ItemData* data = table->Level(EnemyType::None, shown);
    if (!data || !data->Item) return;
    const engine::Ptr<BodyItem> made =
        engine::Instantiate(data->Item, back->transform().position(), back->transform().rotation());
    if (!made) return;
    // The health value goes in before SetItem, because the slot refreshes its stats as soon as it
    // takes the item.
    made->Init(data->AdditionalHealthValue);
    back->SetItem(*made, true);
}

void MergeLobbyManager::RestoreEquippedItems() {
    const auto table = _itemsPool ? _itemsPool->GetBodyItemsData() : nullptr;
    if (!table) return;
    const engine::AnyList records = HyperFramework::PlayerData::ProfManager::Instance()
                                        .DataGameProgress.SavedData[UserDataSaved::PlayerBodyParts];
    for (const std::any& record : records) {
        const auto* levels = std::any_cast<ItemLevels>(&record);
        if (!levels) {
            engine::Debug::LogWarning(
                "MergeLobbyManager: an equipped-item record of another kind is skipped");
            continue;
        }
        for (const auto& [family, level] : *levels) {
            const BodyItemsData::ItemData* data = table->Level(family, level);
            // A family or level the table does not have is skipped, and the remaining records are
            // still restored.
            if (!data || !data->Item) continue;
            const engine::Ptr<BodyItem> made = engine::Instantiate(data->Item);
            // A refused item belongs to no cell, so it is destroyed here instead of being left
            // standing in the scene.
            if (made && !Equip(*made, data->AdditionalHealthValue)) engine::Destroy(&made->gameObject());
        }
    }
}

// An occupied slot is never overwritten: when two records name the same slot type, the first one
// keeps it. On false the item has not been initialised or moved, and the caller still owns it.
bool MergeLobbyManager::Equip(BodyItem& item, int healthValue) {
    const engine::Ptr<PlayerItemCell> slot = SlotFor(item.GetPlayerItemType());
    if (!slot || slot->Item()) {
        engine::Debug::LogWarning("MergeLobbyManager: no free {0} slot for the equipped {1}",
                                  PlayerItemTypeName(item.GetPlayerItemType()), EnemyTypeName(item.Type()));
        return false;
    }
    item.Init(healthValue);
    item.transform().SetPosition(slot->transform().position());
    item.transform().SetRotation(slot->transform().rotation());
    slot->SetItem(item, true);
    return true;
}

void MergeLobbyManager::EnablePlayerCells(bool value) {
    for (const auto& slot : _playerItems)
        if (slot)
            if (const auto collider = slot->GetComponent<engine::Collider>()) collider->SetEnabled(value);
    // The hero model is hit through a collider of its own, so switching off the slots is not
    // enough; OnRelease checks this flag for drops on the model.
    _ignore = !value;
}

// --- drag and drop --------------------------------------------------------------------------------

void MergeLobbyManager::Update() {
    if (_isPaused) return;
    const auto& pointer = engine::PointerEvents::Get();
    // The checks are independent and in this order, so if a press and a release are reported in
    // one frame, the item is picked up before it is dropped.
    if (pointer.pressedThisFrame()) OnPress();
    if (pointer.isDown()) OnHold();
    if (pointer.releasedThisFrame()) OnRelease();
}

// False means there is no camera or the ray met nothing; callers read `hit` only after true.
bool MergeLobbyManager::CastPointer(engine::RaycastHit& hit) const {
    if (!_camera) return false;
    const engine::Vector2& screen = engine::PointerEvents::Get().screenPosition();
    return engine::Physics::Raycast(_camera->ScreenPointToRay({screen.x, screen.y, 0}), hit);
}

void MergeLobbyManager::OnPress() {
    engine::RaycastHit hit;
    if (!CastPointer(hit)) return;
    const engine::Ptr<ACell> cell = hit.collider->GetComponent<ACell>();
    if (!cell) return;
    // Null when the cell is not a Cell; the new-item and reward checks are then skipped, and the
    // item can be dragged as usual.
    const engine::Ptr<Cell> gridCell = engine::PtrCast<Cell>(cell);
    const engine::Ptr<BodyItem> item = cell->Item();
    if (!item) {
        if (gridCell && gridCell->IsNewBodyItem()) gridCell->OnTouch();
        return;
    }
    // A reward item cannot be dragged. Leaving here, before any state is set, means the hold and
    // release that follow have nothing to carry.
    if (gridCell && gridCell->IsReward()) return;
    _tempCell = cell;
    _currentBodyItem = item;
    // Listeners may take the item away at once; the drag then ends before it began.
    const auto lost = [&] {
        // `item` is a local constant that nobody reassigns, so it can turn false only because its
        // object is gone. That is why the test is repeated after each group of calls that reach
        // listeners.
        if (item) return false;
        _currentBodyItem = nullptr;
        return true;
    };
    Raise(cell, MergeEnumEvents::OnCellSelect);
    Raise(item, MergeEnumEvents::OnTakeItem);
    if (lost()) return;
    Services::CallOnTakeItem(item->GetPlayerItemType());
    if (lost()) return;
    if (const auto label = item->Indicator()) label->ResetAnchor();
    if (const auto grid = CurrentGrid()) grid->OnTakeItem(*item);
    // Keeps the player from switching grids in the middle of a drag; OnRelease lifts the lock.
    if (_gridsManager) _gridsManager->LockAllSwitchers();
    for (const auto& slot : _playerItems)
        if (slot) slot->OnTakeItem(*item);
    Play(SongType::ItemUp);
}

void MergeLobbyManager::OnHold() {
    const engine::Ptr<BodyItem> item = _currentBodyItem;
    if (!item) return;
    engine::RaycastHit hit;
    if (!CastPointer(hit)) return;
    // The item rides 0.75 above the point under the pointer. When the ray meets nothing it stays
    // where it was last put.
    item->transform().SetPosition(hit.point + engine::Vec3::up * kCarryHeight);
    const engine::Ptr<ACell> cell = hit.collider->GetComponent<ACell>();
    // Over a place without a cell the last highlight is kept, so exactly one unselect is raised
    // for it, either when another cell is reached or in EndDrop.
    if (!cell || cell == _tempCell) return;
    Raise(_tempCell, MergeEnumEvents::OnCellUnselect);
    _tempCell = cell;
    Raise(cell, MergeEnumEvents::OnCellSelect);
}

void MergeLobbyManager::OnRelease() {
    // Done before looking for an item, so the switchers are freed even if the carried item
    // vanished during the drag.
    if (_gridsManager) _gridsManager->UnlockAllSwitchers();
    if (const engine::Ptr<BodyItem> item = _currentBodyItem) {
        engine::RaycastHit hit;
        if (!CastPointer(hit)) {
            Return(*item);
        } else {
            item->transform().SetPosition(hit.point);
            // The outcomes are tried in a fixed order: a free matching cell, a hero slot, a merge,
            // a swap, and last the way back. Hero slots come before the merge test because a drop
            // on any of them is redirected to the slot of the item's own type, where DropOnSlot
            // tries merge and swap itself.
            const engine::Ptr<ACell> cell = hit.collider->GetComponent<ACell>();
            if (!cell) {
                // The hero model takes the item into the slot of its type, unless the slots are off.
                const engine::Ptr<PlayerItemCell> slot = SlotFor(item->GetPlayerItemType());
                if (hit.collider->GetComponent<PlayerRotater>() && !_ignore && slot)
                    DropOnSlot(*item, *slot);
                else
                    Return(*item);
            } else if (cell->CheckItem(*item)) {
                cell->SetItem(*item, true);
                Play(SongType::ItemDown);
            } else if (cell->IsBodySlot()) {
                // Any slot of the hero takes the item into the slot of its own type.
                if (const engine::Ptr<PlayerItemCell> slot = SlotFor(item->GetPlayerItemType()))
                    DropOnSlot(*item, *slot);
                else
                    Return(*item);
            } else if (cell->CheckMerge(*item)) {
                MergeInto(*item, *cell);
            } else if (item->GetCell() != cell && cell->CheckSwitch(*item)) {
                // An item let go over its own cell must not swap with itself; the GetCell test
                // sends it to Return.
                cell->SwitchItems(*item);
            } else {
                Return(*item);
            }
        }
        // Runs after every outcome, because the slots can tell what they have lost only once the
        // item has landed.
        EndDrop();
    }
    for (const auto& slot : _playerItems)
        if (slot) slot->Show();
    SaveItems();
}

void MergeLobbyManager::SaveItems() const {
    // Until the pool is ready nothing is written, neither the grids nor the hero's body, so an
    // early release cannot store a half-restored lobby.
    if (!_itemsPool || !_itemsPool->IsReady()) return;
    _itemsPool->Save();
    // What the preview wears is what the next level's hero puts on.
    const Unit::MainHero::PlayerHero* hero = _playerHero.get();
    if (const auto body = hero ? hero->BodyConstructor() : nullptr) body->SaveBodyItems();
}

// Both callers pass the slot found by the item's type, so what is left to decide is whether it is
// free, can merge or can swap.
void MergeLobbyManager::DropOnSlot(BodyItem& item, PlayerItemCell& slot) {
    if (slot.CheckItem(item)) {
        slot.SetItem(item, true);
        Play(SongType::ItemDown);
    } else if (slot.CheckMerge(item)) {
        MergeInto(item, slot);
    } else if (slot.CheckSwitch(item)) {
        slot.SwitchItems(item);
    } else {
        Return(item);  // the swap had nowhere to send the slot's item
    }
}

// Replaces the carried item and the cell's item with one new item that the pool makes from the
// carried one. If the pool has no next item, the carried one goes back and nothing is destroyed.
void MergeLobbyManager::MergeInto(BodyItem& item, ACell& cell) {
    if (!_itemsPool || !_itemsPool->CheckNextItem(item)) {
        Return(item);
    } else {
        if (_audioManager) _audioManager->PlayOnMerge(item.Level());
        // Held as Ptrs because listeners run before these objects are used again; a Ptr can be
        // tested afterwards, a reference cannot. The target is fetched now, since SetItem later
        // changes what the cell holds.
        const engine::Ptr<BodyItem> carried(&item);
        const engine::Ptr<ACell> place(&cell);
        const engine::Ptr<BodyItem> target = cell.Item();
        const bool onBodySlot = cell.IsBodySlot();
        item.gameObject().SetActive(false);
        // Frees the cell the item came from, which would otherwise still hold an item that is
        // about to be destroyed.
        if (const auto from = item.GetCell()) from->RemoveItem();
        if (target) target->gameObject().SetActive(false);
        // CreateItem reads the carried item, so that item is only hidden up to here.
        const engine::Ptr<BodyItem> made = _itemsPool->CreateItem(item);
        if (made) Raise(made, MergeEnumEvents::OnMerge);
        if (made && place) {
            place->SetItem(*made, true);
            Services::CallOnCreateNewItemAfterMerge(made);
            Services::CallOnMergeItemsMerged();
            TutorialHooks::Instance().OnMerge(onBodySlot);
        }
        // The two merged items are gone for good.
        if (carried) engine::Destroy(&carried->gameObject());
        // Destroyed after SetItem, because a hero slot first takes its previous item off the hero
        // and needs it alive for that.
        if (target) engine::Destroy(&target->gameObject());
    }
    _currentBodyItem = nullptr;
    if (const auto grid = CurrentGrid()) grid->UnselectCells();
}

// The item never left its cell during the drag, so moving it back is enough and SetItem is not
// called. An item without a cell stays where it was dropped.
void MergeLobbyManager::Return(BodyItem& item) {
    if (const engine::Ptr<ACell> cell = item.GetCell()) {
        Play(SongType::ItemDown);
        item.transform().SetPosition(cell->transform().position());
        cell->SetIndicatorAnchor();
        TutorialHooks::Instance().OnItemStandOnCell(cell);
    }
    if (const auto grid = CurrentGrid()) grid->UnselectCells();
}

void MergeLobbyManager::EndDrop() {
    // The unselect needs the cell, so it is raised before _tempCell is cleared.
    Raise(_tempCell, MergeEnumEvents::OnCellUnselect);
    _tempCell = nullptr;
    for (const auto& slot : _playerItems)
        if (slot) slot->CheckBodyPart();
    _currentBodyItem = nullptr;
    // The hero slots listen to this event and drop their highlight.
    Services::CallOnItemStand();
}

// --- grid upgrade ---------------------------------------------------------------------------------

void MergeLobbyManager::OnUpgradeGrid(GridType type, int level) {
    // Items worn by the hero still belong to a grid, so they are lifted with it. `level` is the
    // grid's new 0-based level: at 2, an item of level 1 becomes 2, one of level 0 becomes only 1,
    // and one of level 2 stays.
    for (const auto& slot : _playerItems)
        if (slot && slot->Item() && slot->Item()->GetGridType() == type) Lift(*slot, *slot->Item(), level);
    const engine::Ptr<MergeGrid> grid = _gridsManager ? _gridsManager->GetGrid(type) : nullptr;
    if (!grid) return;
    for (const auto& cell : grid->Cells())
        if (cell && cell->Item() && !cell->IsReward()) Lift(*cell, *cell->Item(), level);
    // The grid's new level is stored at once: its lifted items are too, or a restart would bring
    // them back below it.
    SaveItems();
}

void MergeLobbyManager::Lift(ACell& place, BodyItem& held, int level) {
    // An item already at the level, or one the pool has no successor for, stays in place
    // untouched.
    if (held.Level() >= level || !_itemsPool || !_itemsPool->CheckNextItem(held)) return;
    held.gameObject().SetActive(false);
    const engine::Ptr<BodyItem> made = _itemsPool->CreateItem(held);
    if (made) {
        Raise(made, MergeEnumEvents::OnMerge);
        place.SetItem(*made, true);
    }
    // The old item goes last: CreateItem reads it, and a hero slot takes it off the hero inside
    // SetItem.
    engine::Destroy(&held.gameObject());
}

// --- look-ups -------------------------------------------------------------------------------------

void MergeLobbyManager::Play(SongType song) const {
    if (_audioManager) _audioManager->PlaySong(song);
}

// Searches from the end, so if two slots share a type the later one in the list is used. Empty
// entries are skipped, and callers must expect null.
engine::Ptr<PlayerItemCell> MergeLobbyManager::SlotFor(PlayerItemType type) const {
    for (auto it = _playerItems.rbegin(); it != _playerItems.rend(); ++it)
        if (*it && (*it)->Type() == type) return *it;
    return nullptr;
}

// The grid of the manager's current type, which need not be the grid the carried item belongs to.
engine::Ptr<MergeGrid> MergeLobbyManager::CurrentGrid() const {
    return _gridsManager ? _gridsManager->GetGrid(_gridsManager->CurrentType()) : nullptr;
}

}  // namespace Gorvane::Merge
