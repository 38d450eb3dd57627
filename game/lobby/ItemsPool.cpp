/*
 * Builds items from the item table, puts them into grid cells and mirrors the grids in the
 * profile. The order matters: the grids manager must be set, GetSaves rebuilds the cells from the
 * profile, and only then does Save agree to write. A coroutine then places the won items and marks
 * the pool ready. Creation goes through MakeItem, which makes an unplaced item, and mostly through
 * MakeInCell, which adds the level checks and the placing. Both saved lists are cleared and
 * rewritten whole, so a record that is not written again is gone.
 */
#include "game/lobby/ItemsPool.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/DebugPanel.h"
#include "engine/scene/Instantiate.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/playerdata/ProfManager.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/BodyItemsData.h"
#include "game/lobby/Cell.h"
#include "game/lobby/GridsManager.h"
#include "game/lobby/MergeGrid.h"
#include "game/lobby/RewardItemsManager.h"
#include "game/services/Services.h"

namespace Gorvane::Merge {

namespace {

using HyperFramework::PlayerData::ProfManager;

// Returns a reference into the profile, so clearing or filling the result changes the saved data
// itself. The restoring methods copy it first.
engine::AnyList& Bucket(UserDataSaved key) {
    return ProfManager::Instance().DataGameProgress.SavedData[key];
}

// Stored int created with 0 at its first read.
int ReadCreated(const std::string& key) {
    // Asking about a mark therefore leaves a 0 behind, which does not count as set.
    if (!engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::SetInt(key, 0);
    return engine::PlayerPrefs::GetInt(key, 0);
}

struct DebugButton {
    const char* label;
    const char* category;
    EnemyType family;
    GridType grid;
};

// The label is display text only; the family decides what is made and the grid where it goes.
// EnemyType::None is passed on like any other family and does not mean an empty button.
constexpr DebugButton kDebugButtons[] = {
    {"Create Tentacles", "Merge/Monster", EnemyType::None, GridType::Monster},
    {"Create Hand", "Merge/Monster", EnemyType::Hander, GridType::Monster},
    {"Create Head", "Merge/Monster", EnemyType::Grubnik, GridType::Monster},
    {"Create Spider", "Merge/Monster", EnemyType::Spider, GridType::Monster},
    {"Create Jetpack", "Merge/Mechanical", EnemyType::Jetpack, GridType::Mechanical},
    {"Create Rocket", "Merge/Mechanical", EnemyType::Rocket, GridType::Mechanical},
    {"Create Minigun", "Merge/Mechanical", EnemyType::Minigun, GridType::Mechanical},
    {"Create Coffin", "Merge/Necro", EnemyType::Coffin, GridType::Necromancy},
    {"Create Klevets", "Merge/Necro", EnemyType::KlevetsBoomerang, GridType::Necromancy},
    {"Create Skull", "Merge/Necro", EnemyType::Skull, GridType::Necromancy},
    {"Create Skeleton Tail", "Merge/Necro", EnemyType::TailSkeleton, GridType::Necromancy},
    {"Create Voodoo", "Merge/Necro", EnemyType::VoodooDoll, GridType::Necromancy},
    {"Create Skeleton Wings", "Merge/Necro", EnemyType::WingsSkeleton, GridType::Necromancy},
    {"Create Speaker", "Merge/Mechanical", EnemyType::Speaker, GridType::Mechanical},
};

}  // namespace

void ItemsPool::Awake() {
    // A later pool simply replaces an earlier one here.
    s_instance = engine::Ptr<ItemsPool>(this);
    RegisterMergeSaveTypes();
}

void ItemsPool::OnDestroy() {
    // When a newer pool has already taken over, destroying the old one must not clear the newer
    // instance.
    if (s_instance.get() == this) s_instance = nullptr;
}

void ItemsPool::OnEnable() {
    Services::OnSaveMergeLobby += engine::Delegate<void()>(this, &ItemsPool::Save);
}

void ItemsPool::OnDisable() {
    // Has to name the same object and method as OnEnable, so that the subscription added there is
    // the one removed. A disabled pool no longer saves on this event.
    Services::OnSaveMergeLobby -= engine::Delegate<void()>(this, &ItemsPool::Save);
    // OnEnable does not bring the panel entries back; that takes another InitDebbuger call.
    UnpinDebbuger();
}

// --- making items ---------------------------------------------------------------------------------

engine::Ptr<BodyItem> ItemsPool::MakeItem(EnemyType type, int level, const engine::Transform& at) const {
    // Covers a missing table, a missing row or level, and an entry without a template, all with
    // the same warning.
    const BodyItemsData::ItemData* data = _itemsData ? _itemsData->Level(type, level) : nullptr;
    if (!data || !data->Item) {
        engine::Debug::LogWarning("ItemsPool: the item table has no template for {0} level {1}",
                                  EnemyTypeName(type), level);
        return nullptr;
    }
    const engine::Ptr<BodyItem> made = engine::Instantiate(data->Item, at.position(), at.rotation());
    // The item gets its additional health here, before a caller hands it to a cell.
    if (made) made->Init(data->AdditionalHealthValue);
    return made;
}

engine::Ptr<BodyItem> ItemsPool::MakeInCell(EnemyType type, int level, Cell& cell) const {
    const int count = _itemsData ? _itemsData->LevelCount(type) : 0;
    if (count == 0) {
        engine::Debug::LogWarning("ItemsPool: the item table has no row for {0}; nothing is made",
                                  EnemyTypeName(type));
        return nullptr;
    }
    // Levels count from 0, so a row of 5 accepts 0 to 4 and refuses 5. Checking here lets each
    // refusal log its own reason instead of MakeItem's general warning.
    if (level >= count) {
        engine::Debug::Log(kTooBigLine);
        return nullptr;
    }
    if (level < 0) {
        engine::Debug::Log(kTooSmallLine);
        return nullptr;
    }
    const engine::Ptr<BodyItem> made = MakeItem(type, level, cell.transform());
    if (made) cell.SetItem(*made, true);
    return made;
}

engine::Ptr<BodyItem> ItemsPool::CreateItem(const BodyItem& previous) {
    if (!CheckNextItem(previous)) return nullptr;
    // The new item appears where the previous one stands. Neither the previous item nor a cell is
    // touched, so placing the new one is left to the caller.
    return MakeItem(previous.Type(), previous.Level() + 1, previous.transform());
}

bool ItemsPool::CheckNextItem(const BodyItem& previous) const {
    // In a row of 5, level 3 gives 5 > 4 and has a successor, while level 4 gives 5 > 5 and has
    // none.
    return _itemsData && _itemsData->LevelCount(previous.Type()) > previous.Level() + 1;
}

engine::Ptr<BodyItem> ItemsPool::CreateItem(EnemyType type, int level, GridType gridType) {
    const engine::Ptr<MergeGrid> grid = _gridsManager ? _gridsManager->GetGrid(gridType) : nullptr;
    const engine::Ptr<Cell> cell = grid ? grid->GetEmptyCell() : nullptr;
    engine::Ptr<BodyItem> made;
    if (cell)
        made = MakeInCell(type, level, *cell);
    else
        engine::Debug::LogWarning("ItemsPool: the {0} grid has no free cell; no {1} is made",
                                  GridTypeName(gridType), EnemyTypeName(type));
    // Runs even when nothing was made; the grids are then written as they stand.
    Save();
    return made;
}

void ItemsPool::CreateItem(EnemyType type, GridType gridType) {
    const engine::Ptr<MergeGrid> grid = _gridsManager ? _gridsManager->GetGrid(gridType) : nullptr;
    const engine::Ptr<Cell> cell = grid ? grid->GetEmptyCell() : nullptr;
    if (!cell) {
        engine::Debug::LogWarning("ItemsPool: the {0} grid has no free cell; no {1} is made",
                                  GridTypeName(gridType), EnemyTypeName(type));
    } else if (const engine::Ptr<BodyItem> made = MakeInCell(type, 0, *cell)) {
        ShowHint(*made);
        const std::string rewardKey = "RewardItem" + EnemyTypeName(type);
        // ShowReward is tested first, so the key is created only for items that show a reward. The
        // mark goes from 0 to 1 once and stays there on later calls.
        if (made->ShowReward() && ReadCreated(rewardKey) == 0) engine::PlayerPrefs::SetInt(rewardKey, 1);
    }
    Save();
}

engine::Ptr<BodyItem> ItemsPool::CreateItemInCell(EnemyType type, int level, Cell& cell, bool reward) {
    if (cell.Item()) {
        // The cell's own item would be left behind, held by nothing.
        engine::Debug::LogWarning("ItemsPool: cell {0} already holds an item; no {1} is made", cell.Index(),
                                  EnemyTypeName(type));
        return nullptr;
    }
    const engine::Ptr<BodyItem> made = MakeInCell(type, level, cell);
    if (!made) return nullptr;
    ShowHint(*made);
    // The offer is given the table's template, not the item just placed, so the two stay separate
    // objects.
    if (reward && _itemsData)
        if (const BodyItemsData::ItemData* data = _itemsData->Level(type, level))
            CreateRewardOffer(data->Item);
    return made;
}

void ItemsPool::CreateRewardOffer(const engine::Ptr<BodyItem>& itemTemplate) {
    const engine::Ptr<RewardItemsManager> offers = RewardItemsManager::Instance();
    if (!itemTemplate || !offers) return;
    // The grid comes from the template itself, which need not be the grid of the cell that was
    // just filled.
    const engine::Ptr<MergeGrid> grid =
        _gridsManager ? _gridsManager->GetGrid(itemTemplate->GetGridType()) : nullptr;
    // With no grid, the offer is still requested, but with a null cell.
    offers->ShowRewardItem(itemTemplate, grid ? grid->GetLastEmptyCell() : nullptr);
}

bool ItemsPool::CheckEmptyCell(GridType gridType) const {
    const engine::Ptr<MergeGrid> grid = _gridsManager ? _gridsManager->GetGrid(gridType) : nullptr;
    return grid && grid->GetEmptyCell() != nullptr;
}

void ItemsPool::ShowHint(BodyItem& item) const {
    if (!item.UseHint()) return;
    // The key is only read or created here, not set to 1. The event is therefore raised for each
    // such item until something else changes the key.
    if (ReadCreated("Show" + PlayerItemTypeName(item.GetPlayerItemType())) == 0)
        Services::CallOnFirstShowItem(engine::Ptr<BodyItem>(&item));
}

// --- saves ----------------------------------------------------------------------------------------

void ItemsPool::Save() {
    // Before the restore the grids are still empty: writing them would wipe the player's items.
    if (!_restored || !_gridsManager) {
        engine::Debug::LogWarning("ItemsPool: the grids are not restored yet; nothing is saved");
        return;
    }
    engine::AnyList& bucket = Bucket(UserDataSaved::MergeParts);
    // Starting from an empty list means items that were moved or used up leave no old record
    // behind.
    bucket.clear();
    for (const auto& grid : _gridsManager->Grids()) {
        if (!grid) continue;
        const auto& cells = grid->Cells();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const auto& cell = cells[i];
            // The cells of reward offers are left out, so an offer is not restored as an owned
            // item.
            if (!cell || cell->IsReward() || !cell->Item()) continue;
            const BodyItem& item = *cell->Item();
            // One record per item, nested as grid, cell, family, level: a level 2 Hander in cell 4
            // of the Monster grid becomes {Monster: {4: {Hander: 2}}}. The cell number is the
            // position in Cells(), which Restore uses as its index.
            bucket.emplace_back(GridCellItems{
                {grid->Type(), {{static_cast<std::int32_t>(i), {{item.Type(), item.Level()}}}}}});
        }
    }
    ProfManager::Instance().Save();
}

// Leaving early without grids keeps _restored false, so Save goes on refusing and the stored items
// survive until a later call.
void ItemsPool::GetSaves() {
    if (!_gridsManager) {
        engine::Debug::LogWarning("ItemsPool: no grids to restore into");
        return;
    }
    // A copy, because Save clears and refills the bucket itself.
    const engine::AnyList records = Bucket(UserDataSaved::MergeParts);
    for (const std::any& record : records) {
        // The pointer form of any_cast gives null for another type instead of throwing, so one odd
        // record does not stop the rest.
        const auto* entry = std::any_cast<GridCellItems>(&record);
        if (!entry) {
            engine::Debug::LogWarning("ItemsPool: a saved grid record of another kind is dropped");
            continue;
        }
        for (const auto& [gridType, cellsByIndex] : *entry) {
            const engine::Ptr<MergeGrid> grid = _gridsManager->GetGrid(gridType);
            if (!grid) {
                engine::Debug::LogWarning("ItemsPool: no {0} grid for its saved items",
                                          GridTypeName(gridType));
                continue;
            }
            for (const auto& [index, items] : cellsByIndex)
                for (const auto& [family, level] : items)
                    Restore(*grid, index, family, level);
        }
    }
    // Must be set before the next line, or Save would refuse to write.
    _restored = true;
    // Brings the profile in line with what was really placed: dropped records disappear and moved
    // items get their new cell number.
    Save();
    StartCoroutine(PlaceWonItems());
}

void ItemsPool::Restore(MergeGrid& grid, int index, EnemyType family, int level) {
    if (!_itemsData || !_itemsData->Level(family, level)) {
        engine::Debug::LogWarning("ItemsPool: saved {0} level {1} is not in the item table; dropped",
                                  EnemyTypeName(family), level);
        return;
    }
    const auto& cells = grid.Cells();
    // The index comes from saved data, so both ends are checked before the cast; a negative number
    // would otherwise turn into a huge one.
    const engine::Ptr<Cell> saved = index >= 0 && index < static_cast<int>(cells.size())
                                        ? cells[static_cast<std::size_t>(index)]
                                        : nullptr;
    // A cell that is gone or taken since the save: the item keeps its grid.
    const engine::Ptr<Cell> cell =
        saved && !saved->Item() && !saved->IsReward() ? saved : grid.GetEmptyCell();
    if (!cell) {
        engine::Debug::LogWarning("ItemsPool: saved {0} finds no free cell in the {1} grid; dropped",
                                  EnemyTypeName(family), GridTypeName(grid.Type()));
        return;
    }
    if (cell != saved)
        engine::Debug::LogWarning("ItemsPool: saved {0} of cell {1} goes to cell {2} of the {3} grid",
                                  EnemyTypeName(family), index, cell->Index(), GridTypeName(grid.Type()));
    if (const engine::Ptr<BodyItem> made = MakeItem(family, level, cell->transform())) {
        cell->SetItem(*made, true);
        ShowHint(*made);
    }
}

// The won items are placed after 0.5 seconds and the pool is ready after 1 second, so IsReady
// stays false while they are still being placed.
engine::Routine ItemsPool::PlaceWonItems() {
    co_await engine::WaitForSeconds(kRestoreStepSeconds);
    GetNewMergeParts();
    co_await engine::WaitForSeconds(kRestoreStepSeconds);
    _isReady = true;
}

// Expects GetSaves to have restored the grids: saved items get their own cells first, and Save
// accepts the write at the end.
void ItemsPool::GetNewMergeParts() {
    // The profile holds the full list of won items, so the waiting ones are collected anew on each
    // visit rather than added to the old ones.
    _reservedItems.clear();
    const engine::AnyList records = Bucket(UserDataSaved::NewMergeParts);
    for (const std::any& record : records) {
        const auto* entry = std::any_cast<GridItems>(&record);
        if (!entry) {
            engine::Debug::LogWarning("ItemsPool: a won item record of another kind is dropped");
            continue;
        }
        for (const auto& [gridType, items] : *entry) {
            const engine::Ptr<MergeGrid> grid = _gridsManager ? _gridsManager->GetGrid(gridType) : nullptr;
            for (const auto& [family, level] : items) {
                const int count = _itemsData ? _itemsData->LevelCount(family) : 0;
                // An item dropped here is not reserved either, so SaveReser removes it from the
                // profile for good.
                if (count == 0) {
                    engine::Debug::LogWarning("ItemsPool: won {0} has no row in the item table; dropped",
                                              EnemyTypeName(family));
                    continue;
                }
                // A locked grid makes nothing yet: the item waits until the grid opens.
                const engine::Ptr<Cell> cell =
                    grid && grid->CurrentLevel() >= 0 ? grid->GetEmptyCell() : nullptr;
                // The item is made at the grid's current level, not the saved one, capped by the
                // family's last level. With grid level 6 and a row of 4 that is min(6, 3) = 3. The
                // check for a level of at least 0 above also keeps this number from being
                // negative.
                const engine::Ptr<BodyItem> made =
                    cell ? MakeItem(family, std::min(grid->CurrentLevel(), count - 1), cell->transform())
                         : nullptr;
                // Reached for a missing or locked grid, a full one, and a failed creation alike.
                // The record keeps the level it was won with.
                if (!made) {
                    _reservedItems.push_back(GridItems{{gridType, {{family, level}}}});
                    continue;
                }
                // The cell is filled before the loop goes on, so the next won item is given a
                // different one.
                cell->SetItem(*made, true);
                Services::CallOnCreateReservItem(gridType);
            }
        }
    }
    // The placed items are written to the grids' list before SaveReser takes them off the won
    // list. If only the first write happened, an item would be in both lists rather than in
    // neither.
    Save();
    SaveReser();
}

void ItemsPool::SaveReser() {
    engine::AnyList& bucket = Bucket(UserDataSaved::NewMergeParts);
    bucket.clear();
    for (const GridItems& pending : _reservedItems)
        bucket.emplace_back(pending);
    ProfManager::Instance().Save();
}

// --- debug panel ----------------------------------------------------------------------------------

void ItemsPool::Init(GridsManager& grids) {
    _gridsManager = engine::Ptr<GridsManager>(&grids);
    InitDebbuger();
}

void ItemsPool::InitDebbuger() {
    // Removes the entries of an earlier call, so that repeated calls do not double the buttons.
    UnpinDebbuger();
    auto& panel = engine::DebugPanel::Instance();
    // The callbacks keep this pointer and test it before use, because the panel may hold them
    // longer than the pool lives.
    const engine::Ptr<ItemsPool> self(this);
    options.push_back(panel.AddOption(engine::DebugOption::Int(
        "Current Item Level", "Merge", 2, [self] { return self ? self->_tempLevel : 0; },
        [self](int value) {
            if (self) self->_tempLevel = value;
        })));
    for (const DebugButton& button : kDebugButtons) {
        options.push_back(
            panel.AddOption(engine::DebugOption::Action(button.label, button.category, 3, [self, button] {
                if (!self) return;
                // A full grid has nowhere to put the item.
                if (!self->CheckEmptyCell(button.grid)) {
                    engine::Debug::LogWarning("ItemsPool: the {0} grid is full", GridTypeName(button.grid));
                    return;
                }
                // The panel counts levels from 1 and the table from 0: the default 1 makes level
                // 0, and an entered 0 becomes -1, which MakeInCell refuses as too small.
                self->CreateItem(button.family, self->_tempLevel - 1, button.grid);
            })));
    }
}

void ItemsPool::UnpinDebbuger() {
    // Returning here avoids asking for the panel at all when nothing was registered.
    if (options.empty()) return;
    auto& panel = engine::DebugPanel::Instance();
    for (int id : options)
        panel.RemoveOption(id);
    // Forgetting the ids makes a second call do nothing, so no id is removed twice.
    options.clear();
}

}  // namespace Gorvane::Merge
