#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/routine/Routine.h"
#include "game/lobby/EnemyType.h"
#include "game/lobby/GridType.h"
#include "game/lobby/MergeLevel.h"

namespace Gorvane::Merge {

class BodyItem;
class Cell;
class LockItem;
class MergeGrid;
class MergeLevelScreen;

// A grid's purchase sequence: which family the buy button sells next. Purchases run through the
// grid's merge levels; when a level's list is sold through, its reward lock becomes ready, the shown
// level rises and the next merge level starts (the last one repeats). Stored per grid as
// "CurrentMergeLevel", "CurrentItemIndex" and "CurrentMergeLevelView" plus the grid's name.
class ItemsManager : public engine::Behaviour {
public:
    static constexpr float kScreenDelay = 0.2f;

    void Awake() override;

    // The grid is open: reads the sequence and puts the present and the level rewards behind locks.
    void Init(MergeGrid& grid);
    // The family the next purchase sells; none without a merge level to sell from.
    std::optional<EnemyType> PeekNextItemType() const;
    // That family, and the sequence moves on by one purchase.
    std::optional<EnemyType> GetNextItemType();
    // One purchase was made.
    void UpdateNextItem();

    // The current merge level's reward template; none.
    engine::Ptr<BodyItem> GetNextItem() const;
    int GetItemsCount() const;
    int GetPurchasesCount() const { return _currentItem; }
    // The level number shown to the player, from 1.
    int GetLevel() const { return _viewLevel; }
    const std::vector<MergeLevel>& MergeLevels() const { return _mergeLevels; }
    int CurrentLevel() const { return _currentLevel; }

    // The reward behind the opened lock of `lockCell` goes on the merge-level screen.
    void ShowScreen(const Cell& lockCell);
    // The present goes on the merge-level screen.
    void ShowPresentScreen();

    // A stored int of this grid, created with `startValue` at its first read.
    int GetSaves(const std::string& key, int startValue) const;
    void Save(const std::string& key, int value) const;

    template <class V>
    void Fields(V& v) {
        v("_levelScreen", _levelScreen);
        v("_mergeLevels", _mergeLevels);
        v("_present", _present);
        v("_presentItem", _presentItem);
        v("_presentCell", _presentCell);
        v("_originLockItem", _originLockItem);
    }

private:
    const MergeLevel* Current() const;
    // The lock of a level that is still waiting to be opened; none once it opened.
    static engine::Ptr<LockItem> OpenLock(const MergeLevel& level);
    void Store() const;
    engine::Routine ShowAfterDelay(engine::Ptr<BodyItem> item);

    GridType _gridType = GridType::Monster;
    engine::Ptr<MergeLevelScreen> _levelScreen;
    std::vector<MergeLevel> _mergeLevels;
    bool _present = false;
    engine::Ptr<BodyItem> _presentItem;
    engine::Ptr<Cell> _presentCell;
    int _currentLevel = 0;
    int _currentItem = 0;
    int _viewLevel = 1;
    engine::Ptr<MergeGrid> _mergeGrid;
    engine::Ptr<LockItem> _originLockItem;
};

}  // namespace Gorvane::Merge
