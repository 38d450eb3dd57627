#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "game/lobby/GridType.h"
#include "game/lobby/PlayerItemType.h"

namespace engine {
class Material;
}

namespace Gorvane::Merge {

class BodyItem;
class Cell;
class GridsManager;
class ItemsManager;
class MergeGridStateManager;

// One merge grid: its cells in a fixed order (a cell's position in the list is its index in saves),
// its lock and level state, and the unlock and upgrade prices.
class MergeGrid : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Grid start: takes the manager and its dimming material, reads the grid's state and gives every
    // cell the grid.
    void Init(GridsManager& manager);
    void SetCurrentLevel(int level) { _currentLevel = level; }
    // The grid was bought: its purchase sequence starts.
    void OnUnlock();
    // Shows or hides the grid; shown, it brings its state up to date.
    void SetActive(bool active);

    // --- queries (cells in list order; none or empty when nothing matches) ---
    // The first free cell that is neither a reward offer nor a lock.
    engine::Ptr<Cell> GetEmptyCell() const;
    // The same from the last cell down; never the first cell.
    engine::Ptr<Cell> GetLastEmptyCell() const;
    engine::Ptr<Cell> GetPresent() const;
    engine::Ptr<Cell> GetCellWithItem() const;
    engine::Ptr<Cell> GetCellWithItem(PlayerItemType type) const;
    std::vector<engine::Ptr<Cell>> GetCellsWithItems() const;
    engine::Ptr<Cell> GetCellWithMaxLevelItem() const;
    // The first pair of cells whose items would merge: [cell, partner]; empty when none.
    std::vector<engine::Ptr<Cell>> GetCellsWithItemsRedyToMerge() const;
    std::vector<engine::Ptr<Cell>> GetNewItemsCells() const;
    // Position of `cell` in the list; -1 when it is not one of this grid's cells.
    int IndexOf(const Cell& cell) const;

    // A pick-up: every item that cannot merge with `item` looks dimmed.
    void OnTakeItem(const BodyItem& item);
    // A drop: every item looks as before.
    void OnStandItem();
    void OnSelect(Cell& cell);
    void UnselectCells();

    GridType Type() const { return _type; }
    const std::vector<engine::Ptr<Cell>>& Cells() const { return _cells; }
    engine::Ptr<GridsManager> Manager() const { return _gridsManager; }
    engine::Ptr<MergeGridStateManager> StateManager() const { return _stateManager; }
    engine::Ptr<Merge::ItemsManager> ItemsManager() const { return _itemsManager; }
    bool IsActive() const { return _isActive; }
    int UnlockGridCost() const { return _unlockGridCost; }
    void SetUnlockGridCost(int cost) { _unlockGridCost = cost; }
    const std::vector<int>& UpgradeCosts() const { return _upgradeCosts; }
    // -1 while locked, else the grid's state minus one: new items of the grid come at this level.
    int CurrentLevel() const { return _currentLevel; }
    bool UseTutorial() const { return _useTutorial; }

    template <class V>
    void Fields(V& v) {
        v("_type", _type);
        v("_cells", _cells);
        v("_itemsManager", _itemsManager);
        v("_stateManager", _stateManager);
        v("_unlockGridCost", _unlockGridCost);
        v("_upgradeCosts", _upgradeCosts);
        v("_useTutorial", _useTutorial);
    }

private:
    GridType _type = GridType::Monster;
    std::vector<engine::Ptr<Cell>> _cells;
    engine::Ptr<Merge::ItemsManager> _itemsManager;
    engine::Ptr<MergeGridStateManager> _stateManager;
    int _unlockGridCost = 0;
    std::vector<int> _upgradeCosts;
    bool _useTutorial = false;
    std::vector<engine::Ptr<Cell>> _selectionCells;
    engine::Ptr<engine::Material> _lockMatrial;
    engine::Ptr<GridsManager> _gridsManager;
    bool _isActive = false;
    int _currentLevel = -1;
};

}  // namespace Gorvane::Merge
