#pragma once
#include <string>

#include "engine/core/Ptr.h"
#include "game/lobby/ACell.h"
#include "game/lobby/EnemyType.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace Gorvane::Merge {

class LockItem;
class MergeGrid;

// A cell of a merge grid. Besides an item it may hold a lock with a reward behind it (a level reward
// of the grid's purchase sequence, or the grid's present), or a reward offer.
class Cell : public ACell {
public:
    // Lock states, stored per lock.
    static constexpr int kLocked = 0;
    static constexpr int kReadyToOpen = 1;
    static constexpr int kOpened = 2;

    void SetItem(BodyItem& bodyItem, bool remove) override;
    bool CheckSwitch(const BodyItem& item) const override;
    void SwitchItems(BodyItem& item) override;
    bool CheckItem(const BodyItem& item) const override;
    bool CheckMerge(const BodyItem& item) const override;
    void Select() override;
    void Unselect() override;

    void Init(MergeGrid& grid);
    engine::Ptr<BodyItem> GetItem() const { return item; }
    // Puts a lock from `lockTemplate` on the cell for a reward of `type`, unless that lock was opened.
    void SetLockItem(const engine::Ptr<LockItem>& lockTemplate, EnemyType type, bool present);
    // The stored state of this cell's lock (created locked at the first read).
    int GetLockState() const;
    void RedyToOpen();
    // The cell model shows its own copy of `material`.
    void SetMaterial(const engine::Ptr<engine::Material>& material);
    // A touch on a still locked cell asks for its help message.
    void OnTouch() const;
    // Opens the lock: the reward item comes into the cell, once per lock.
    void RemoveLockItem();

    bool IsNewBodyItem() const { return _isNewBodyItem; }
    bool IsReward() const { return _isReward; }
    void SetIsReward(bool reward) { _isReward = reward; }
    engine::Ptr<LockItem> GetLockItem() const { return _lockItem; }
    EnemyType LockItemType() const { return _lockItemType; }
    bool IsPresent() const { return _present; }
    engine::Ptr<MergeGrid> Grid() const { return _grid; }
    // Position in the grid's cell list (the index saves use); -1 outside a grid.
    int Index() const;
    // The stored-settings key of this cell's lock.
    std::string LockStateKey() const;

    template <class V>
    void Fields(V& v) {
        ACell::Fields(v);
        v("_cellModel", _cellModel);
        v("_isNewBodyItem", _isNewBodyItem);
        v("_grid", _grid);
        v("_isReward", _isReward);
    }

private:
    void StoreLockState(int state);

    engine::Ptr<engine::MeshRenderer> _cellModel;
    bool _isNewBodyItem = false;
    engine::Ptr<MergeGrid> _grid;
    bool _isReward = false;
    engine::Ptr<LockItem> _lockItem;
    EnemyType _lockItemType = EnemyType::Grubnik;
    int _lockItemState = kLocked;
    bool _present = false;
    engine::Ptr<engine::Material> _materialCopy;
};

}  // namespace Gorvane::Merge
