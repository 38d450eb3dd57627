#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/routine/Routine.h"
#include "game/lobby/GridType.h"
#include "game/lobby/SwitcherData.h"

namespace engine {
class Material;
}

namespace Gorvane::Merge {

class MergeGrid;
class SwitchManager;

// The lobby's four grids, side by side and scrolled so that one shows at a time; remembers the last
// open grid shown. A scene singleton: the last one made is the instance.
class GridsManager : public engine::Behaviour {
public:
    static constexpr float kGridSpacing = 12.5f;
    static constexpr float kFirstShowSeconds = 0.35f;
    static constexpr float kScrollBackSeconds = 0.15f;
    static constexpr const char* kLastGridIndexKey = "LastGridIndex";

    static engine::Ptr<GridsManager> Instance() { return s_instance; }

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The last grid of that type; none.
    engine::Ptr<MergeGrid> GetGrid(GridType type) const;
    // Shows the grid of that type: it becomes active, the others inactive, and the row scrolls to it.
    void SetActiveGrid(GridType type);
    // Moves every grid `delta` places along the row over the scroll duration.
    void FastSwitch(int delta);
    // The grid last shown that was open; none when the stored index is outside the list.
    engine::Ptr<MergeGrid> GetLastGrid() const;
    // An item of that grid was picked up: the row shows its grid.
    void OnItemTake(GridType type) const;
    void LockAllSwitchers() const;
    void UnlockAllSwitchers() const;

    GridType CurrentType() const { return _currentType; }
    int CurrentGridIndex() const { return _currentGridIndex; }
    int LastGridIndex() const { return _lastGridIndex; }
    const std::vector<engine::Ptr<MergeGrid>>& Grids() const { return _grids; }
    engine::Ptr<SwitcherData> GridsData() const { return _gridsData; }
    // That grid's sprites and colour from the switcher data; none.
    const SwitcherData::GridSwitcherData* GridLook(GridType type) const {
        return _gridsData ? _gridsData->Find(type) : nullptr;
    }
    engine::Ptr<Merge::SwitchManager> SwitchManager() const { return _switchManager; }
    engine::Ptr<engine::Material> LockMaterial() const { return _lockMatrial; }
    engine::Ptr<engine::Material> LockCellMaterial() const { return _lockCellMaterial; }
    engine::Ptr<engine::Material> DefaultCellMaterial() const { return _defaultCellMaterial; }
    float SwitchDuration() const { return _switchDuration; }
    void SetSwitchDuration(float seconds) { _switchDuration = seconds; }

    template <class V>
    void Fields(V& v) {
        v("_gridsData", _gridsData);
        v("_grids", _grids);
        v("_switchManager", _switchManager);
        v("_lockMatrial", _lockMatrial);
        v("_defaultCellMaterial", _defaultCellMaterial);
        v("_lockCellMaterial", _lockCellMaterial);
        v("_currentType", _currentType);
        v("_currentGridIndex", _currentGridIndex);
        v("_switchDuration", _switchDuration);
    }

private:
    void StoreLastGrid();
    engine::Routine ShowLastGrid();

    static inline engine::Ptr<GridsManager> s_instance;

    engine::Ptr<SwitcherData> _gridsData;
    std::vector<engine::Ptr<MergeGrid>> _grids;
    engine::Ptr<Merge::SwitchManager> _switchManager;
    engine::Ptr<engine::Material> _lockMatrial;
    engine::Ptr<engine::Material> _defaultCellMaterial;
    engine::Ptr<engine::Material> _lockCellMaterial;
    GridType _currentType = GridType::Monster;
    int _currentGridIndex = 0;
    int _lastGridIndex = 0;
    float _switchDuration = 0.5f;
    std::vector<float> _targetX;  // where each grid's scroll ends
};

}  // namespace Gorvane::Merge
