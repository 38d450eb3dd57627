#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "game/lobby/GridType.h"

namespace engine {
class Material;
}

namespace Gorvane::Merge {

class MergeGrid;

// The lobby's four grids, side by side and scrolled so that one shows at a time; remembers the last
// open grid shown. A scene singleton: the last one made is the instance.
class GridsManager : public engine::Behaviour {
public:
    static constexpr float kGridSpacing = 12.5f;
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

    GridType CurrentType() const { return _currentType; }
    int CurrentGridIndex() const { return _currentGridIndex; }
    int LastGridIndex() const { return _lastGridIndex; }
    const std::vector<engine::Ptr<MergeGrid>>& Grids() const { return _grids; }
    engine::Ptr<engine::Material> LockMaterial() const { return _lockMatrial; }
    engine::Ptr<engine::Material> LockCellMaterial() const { return _lockCellMaterial; }
    engine::Ptr<engine::Material> DefaultCellMaterial() const { return _defaultCellMaterial; }
    float SwitchDuration() const { return _switchDuration; }
    void SetSwitchDuration(float seconds) { _switchDuration = seconds; }

    template <class V>
    void Fields(V& v) {
        v("_grids", _grids);
        v("_lockMatrial", _lockMatrial);
        v("_defaultCellMaterial", _defaultCellMaterial);
        v("_lockCellMaterial", _lockCellMaterial);
        v("_currentType", _currentType);
        v("_currentGridIndex", _currentGridIndex);
        v("_switchDuration", _switchDuration);
    }

private:
    void StoreLastGrid();

    static inline engine::Ptr<GridsManager> s_instance;

    std::vector<engine::Ptr<MergeGrid>> _grids;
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
