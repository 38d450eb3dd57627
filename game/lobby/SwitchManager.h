#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"
#include "engine/routine/Routine.h"
#include "game/lobby/GridType.h"

namespace engine {
class Sprite;
}

namespace Gorvane::Merge {

class GidsSwitcher;
class GridsManager;
class SwitcherData;

// The grid switcher row: one switcher per grid in the grids manager's order. It keeps switching from
// being hammered, locks the row while an item is carried or a tutorial runs, and lights the badge of a
// grid that received won items.
class SwitchManager : public engine::Behaviour {
public:
    static constexpr float kSwitchDebounceSeconds = 0.375f;

    void OnEnable() override;
    void OnDisable() override;

    void Init(GridsManager& gridsManager, int switcherCount);
    // The first switcher of that grid; none.
    engine::Ptr<GidsSwitcher> GetSwitcher(GridType type) const;
    // The grid's icon from the switcher data; none.
    engine::Ptr<engine::Sprite> GetIcon(GridType type) const;
    void SetActiveGrid(GridType type);
    // A switch happened: the whole row rests for a moment.
    void OnSwitch();
    // An item of that grid was taken: the row locks and shows that grid.
    void OnSwitchGrid(GridType type);
    // Every switcher but that grid's is kept locked.
    void LockSwitch(GridType type);
    void LockAll();
    void UnlockAll();
    void SetIgnore(bool ignore) { _ignoreSwitch = ignore; }
    bool IgnoreSwitch() const { return _ignoreSwitch; }

    const std::vector<engine::Ptr<GidsSwitcher>>& Switchers() const { return _gridsSwitchers; }
    engine::Ptr<GridsManager> Grids() const { return _gridsManager; }

    template <class V>
    void Fields(V& v) {
        v("_gridsSwitchers", _gridsSwitchers);
    }

private:
    void OnCreateReservItem(GridType type);
    engine::Routine EnableAfterSwitch();

    engine::Ptr<SwitcherData> _switcherData;
    std::vector<engine::Ptr<GidsSwitcher>> _gridsSwitchers;
    engine::Ptr<GridsManager> _gridsManager;
    bool _ignoreSwitch = false;
    engine::RoutineHandle _debounce{};
};

}  // namespace Gorvane::Merge
