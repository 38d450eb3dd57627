#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/routine/Routine.h"
#include "game/lobby/EnemyType.h"
#include "game/lobby/GridType.h"
#include "game/lobby/MergeSaves.h"

namespace engine {
class Transform;
}

namespace Gorvane::Merge {

class BodyItem;
class BodyItemsData;
class Cell;
class GridsManager;
class MergeGrid;

// The item factory: makes items from the item table, writes the grid contents into the profile
// (`MergeParts`) and restores them, places the items won in levels (`NewMergeParts`), and offers
// creation buttons on the debug panel. A scene singleton: the last one made is the instance.
class ItemsPool : public engine::Behaviour {
public:
    static constexpr float kRestoreStepSeconds = 0.5f;
    static constexpr const char* kTooBigLine = "<color=blue> Oops, the value is too big </color>";
    static constexpr const char* kTooSmallLine = "<color=blue> Oops, the value is too small </color>";

    static engine::Ptr<ItemsPool> Instance() { return s_instance; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The next level of `previous`'s family, not placed yet; none past the family's last level.
    engine::Ptr<BodyItem> CreateItem(const BodyItem& previous);
    bool CheckNextItem(const BodyItem& previous) const;
    // An item of that family and level in the first free cell of the grid; then the grids are saved.
    // The item made; none when the grid is full or the level is outside the family's row.
    engine::Ptr<BodyItem> CreateItem(EnemyType type, int level, GridType gridType);
    // A first-level item in the first free cell of the grid, with its first-show marks; then saved.
    void CreateItem(EnemyType type, GridType gridType);
    // An item of that family and level in `cell` (a lock's reward, an offer), not saved; with `reward`,
    // a copy is also offered for a video in the last free cell of the item's grid.
    engine::Ptr<BodyItem> CreateItemInCell(EnemyType type, int level, Cell& cell, bool reward);
    void CreateRewardOffer(const engine::Ptr<BodyItem>& itemTemplate);
    bool CheckEmptyCell(GridType gridType) const;

    // Writes every occupied grid cell (reward offers aside) into the profile.
    void Save();
    // Restores the grids from the profile, then places the won items and, a second later, is ready.
    void GetSaves();
    // Places the items won in levels, each in its own free cell; the rest stay for a later visit.
    void GetNewMergeParts();
    // Writes the won items that found no place back into the profile.
    void SaveReser();

    void Init(GridsManager& grids);
    void InitDebbuger();
    void UnpinDebbuger();

    engine::Ptr<GridsManager> GetGridsManager() const { return _gridsManager; }
    void SetGridsManager(const engine::Ptr<GridsManager>& grids) { _gridsManager = grids; }
    engine::Ptr<BodyItemsData> GetBodyItemsData() const { return _itemsData; }
    // The grids are restored and the won items placed: saving and starting are allowed.
    bool IsReady() const { return _isReady; }
    // Won items still waiting for a free cell (or for their grid to open).
    const std::vector<GridItems>& ReservedItems() const { return _reservedItems; }
    int TempLevel() const { return _tempLevel; }

    template <class V>
    void Fields(V& v) {
        v("_itemsData", _itemsData);
        v("_gridsManager", _gridsManager);
    }

private:
    engine::Ptr<BodyItem> MakeItem(EnemyType type, int level, const engine::Transform& at) const;
    // Makes the item in `cell` when the level is inside the family's row; logs why not otherwise.
    engine::Ptr<BodyItem> MakeInCell(EnemyType type, int level, Cell& cell) const;
    // One saved item back into its cell, or another free cell of its grid when that one is taken.
    void Restore(MergeGrid& grid, int index, EnemyType family, int level);
    void ShowHint(BodyItem& item) const;
    engine::Routine PlaceWonItems();

    static inline engine::Ptr<ItemsPool> s_instance;

    engine::Ptr<BodyItemsData> _itemsData;
    engine::Ptr<GridsManager> _gridsManager;
    std::vector<GridItems> _reservedItems;
    int _tempLevel = 1;
    std::vector<int> options;  // debug panel entries
    bool _isReady = false;
    bool _restored = false;
};

}  // namespace Gorvane::Merge
