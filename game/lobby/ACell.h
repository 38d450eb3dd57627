#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Transform;
}

namespace Quarn::Events {
class LESAggregator;
}

namespace Gorvane::Merge {

class BodyItem;
class CellIndicator;

// A place that holds one body item: a grid cell or one of the hero's body slots.
class ACell : public engine::Behaviour {
public:
    void Start() override;

    // Takes the item: with `remove`, the cell it came from lets it go first. The item moves here,
    // becomes a child of the cell, and its label slides to the cell's anchor.
    virtual void SetItem(BodyItem& bodyItem, bool remove);
    // The cell and its item forget each other.
    virtual void RemoveItem();
    // Whether dropping `item` here swaps it with the item this cell holds.
    virtual bool CheckSwitch(const BodyItem& item) const = 0;
    // Swaps with `item`: within one grid the two exchange cells; otherwise this cell's item goes to
    // the first free cell of its own grid and `item` takes this cell.
    virtual void SwitchItems(BodyItem& item);
    // Whether `item` can be put here as it is.
    virtual bool CheckItem(const BodyItem& item) const = 0;
    // Whether this cell holds another item of the same family and level.
    virtual bool CheckMerge(const BodyItem& item) const;
    virtual void Select() {}
    virtual void Unselect() {}
    virtual bool IsBodySlot() const { return false; }

    // The held item's label slides to this cell's anchor.
    void SetIndicatorAnchor();

    engine::Ptr<Quarn::Events::LESAggregator> LESAggregator() const { return aggregator; }
    engine::Ptr<BodyItem> Item() const { return item; }

    template <class V>
    void Fields(V& v) {
        v("_itemIndicatorAnchor", _itemIndicatorAnchor);
        v("indicator", indicator);
    }

protected:
    ACell() = default;
    // A swap needs somewhere to put this cell's item: `item`'s cell within one grid, a free cell of
    // the item's own grid otherwise.
    bool CanSwapWith(const BodyItem& other) const;
    static void FlyHome(const BodyItem& held);
    void ShowIndicator(bool show) const;

    engine::Ptr<engine::Transform> _itemIndicatorAnchor;
    engine::Ptr<CellIndicator> indicator;
    engine::Ptr<BodyItem> item;
    engine::Ptr<Quarn::Events::LESAggregator> aggregator;
};

}  // namespace Gorvane::Merge
