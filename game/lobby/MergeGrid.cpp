/*
 * Runs one grid of cells: it sets up its managers and cells, answers searches over the cell list,
 * and dims or restores item models during a drag. Init must come first, as it supplies the manager
 * and the dimming material that later calls use. The searches walk _cells and skip empty entries,
 * so list order decides which cell wins. Selected cells gather in _selectionCells until
 * UnselectCells empties it.
 */
#include "game/lobby/MergeGrid.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/Cell.h"
#include "game/lobby/GridsManager.h"
#include "game/lobby/ItemModelContainer.h"
#include "game/lobby/ItemsManager.h"
#include "game/lobby/MergeGridStateManager.h"
#include "game/services/Services.h"

namespace Gorvane::Merge {

namespace {
// A cell without an item can still be taken by a reward or a new item offer, so all three are
// checked.
bool IsFree(const Cell& cell) {
    return !cell.Item() && !cell.IsReward() && !cell.IsNewBodyItem();
}
}  // namespace

void MergeGrid::OnEnable() {
    Services::OnItemStand += engine::Delegate<void()>(this, &MergeGrid::OnStandItem);
}

void MergeGrid::OnDisable() {
    Services::OnItemStand -= engine::Delegate<void()>(this, &MergeGrid::OnStandItem);
}

void MergeGrid::Init(GridsManager& manager) {
    _gridsManager = engine::Ptr<GridsManager>(&manager);
    _lockMatrial = manager.LockMaterial();
    // Must run before the level test at the end of Init, which decides from _currentLevel whether
    // the items manager starts. A level left at -1 skips that start.
    if (_stateManager)
        _stateManager->Init(*this);
    else
        engine::Debug::LogWarning("{0}: the grid has no state manager and stays locked", gameObject().name());
    for (const auto& cell : _cells)
        if (cell) cell->Init(*this);
    // After the cells know their grid: a lock's stored state is keyed by its cell.
    if (_currentLevel >= 0) OnUnlock();
}

// Reached in two ways: from Init for a grid that is already unlocked, and by a direct call when
// the grid is bought.
void MergeGrid::OnUnlock() {
    if (_itemsManager)
        _itemsManager->Init(*this);
    else
        engine::Debug::LogWarning("{0}: the grid has no items manager and sells nothing",
                                  gameObject().name());
}

void MergeGrid::SetActive(bool active) {
    _isActive = active;
    if (active && _stateManager) _stateManager->OnFocus();
}

engine::Ptr<Cell> MergeGrid::GetEmptyCell() const {
    for (const auto& cell : _cells)
        if (cell && IsFree(*cell)) return cell;
    return nullptr;
}

engine::Ptr<Cell> MergeGrid::GetLastEmptyCell() const {
    // The test compares i before lowering it, so four cells are visited as 3, 2, 1 and index 0 is
    // left out. Lists of zero or one cell never enter the loop.
    for (std::size_t i = _cells.size(); i-- > 1;)
        if (_cells[i] && IsFree(*_cells[i])) return _cells[i];
    return nullptr;
}

// Returns the first cell whether or not it is free; GetLastEmptyCell leaves that same cell out.
engine::Ptr<Cell> MergeGrid::GetPresent() const {
    return _cells.empty() ? nullptr : _cells.front();
}

engine::Ptr<Cell> MergeGrid::GetCellWithItem() const {
    for (const auto& cell : _cells)
        if (cell && cell->Item()) return cell;
    return nullptr;
}

engine::Ptr<Cell> MergeGrid::GetCellWithItem(PlayerItemType type) const {
    for (const auto& cell : _cells)
        if (cell && cell->Item() && cell->Item()->GetPlayerItemType() == type) return cell;
    return nullptr;
}

std::vector<engine::Ptr<Cell>> MergeGrid::GetCellsWithItems() const {
    std::vector<engine::Ptr<Cell>> out;
    for (const auto& cell : _cells)
        if (cell && cell->Item()) out.push_back(cell);
    return out;
}

engine::Ptr<Cell> MergeGrid::GetCellWithMaxLevelItem() const {
    engine::Ptr<Cell> best;
    // The strict comparison keeps the earliest cell on a tie: levels 2, 5, 5 give the second cell.
    for (const auto& cell : _cells)
        if (cell && cell->Item() && (!best || cell->Item()->Level() > best->Item()->Level())) best = cell;
    return best;
}

std::vector<engine::Ptr<Cell>> MergeGrid::GetCellsWithItemsRedyToMerge() const {
    for (const auto& cell : _cells) {
        if (!cell || !cell->Item()) continue;
        // Each cell is tried against the whole list, not just the cells after it, because
        // CheckMerge is asked of the partner and gets the other cell's item.
        for (const auto& partner : _cells)
            if (partner && partner != cell && partner->CheckMerge(*cell->Item())) return {cell, partner};
    }
    return {};
}

std::vector<engine::Ptr<Cell>> MergeGrid::GetNewItemsCells() const {
    std::vector<engine::Ptr<Cell>> out;
    for (const auto& cell : _cells)
        if (cell && cell->IsNewBodyItem()) out.push_back(cell);
    return out;
}

int MergeGrid::IndexOf(const Cell& cell) const {
    for (std::size_t i = 0; i < _cells.size(); ++i)
        if (_cells[i].get() == &cell) return static_cast<int>(i);
    return -1;
}

void MergeGrid::OnTakeItem(const BodyItem& taken) {
    for (const auto& cell : _cells) {
        const BodyItem* held = cell ? cell->Item().get() : nullptr;
        // Items of the same type and level keep their look. Taking a level 2 item dims a level 3
        // item of its type as well as a level 2 item of another type.
        if (!held || (held->Type() == taken.Type() && held->Level() == taken.Level())) continue;
        if (const auto model = held->ModelContainer()) model->SetMaterial(_lockMatrial);
    }
}

// Also subscribed to Services::OnItemStand while the grid is enabled. It resets every held item
// that has a model, including those that were not dimmed.
void MergeGrid::OnStandItem() {
    for (const auto& cell : _cells) {
        const BodyItem* held = cell ? cell->Item().get() : nullptr;
        if (!held) continue;
        if (const auto model = held->ModelContainer()) model->ResetMaterial();
    }
}

void MergeGrid::OnSelect(Cell& cell) {
    const engine::Ptr<Cell> selected(&cell);
    // Keeps a cell in the list only once, so UnselectCells does not unselect it twice.
    if (std::find(_selectionCells.begin(), _selectionCells.end(), selected) == _selectionCells.end())
        _selectionCells.push_back(selected);
}

void MergeGrid::UnselectCells() {
    // The list is moved out before the loop, so an OnSelect call made during Unselect adds to the
    // emptied member and does not disturb the cells being walked.
    const auto cells = std::move(_selectionCells);
    _selectionCells.clear();
    for (const auto& cell : cells)
        if (cell) cell->Unselect();
}

}  // namespace Gorvane::Merge
