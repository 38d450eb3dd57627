#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "game/lobby/GridType.h"

namespace Gorvane::Merge {

class GidsSwitcher;
class GridLockPanel;
class GridUpgradePanel;
class MergeGrid;

// A grid's lock and level: stored as "GridState" plus the grid's name (0 locked, s >= 1 open at level
// s - 1), opened and raised with the grid's tokens.
class MergeGridStateManager : public engine::Behaviour {
public:
    static constexpr const char* kStateKey = "GridState";

    // Reads the grid's tokens and state (created open for Monster, locked for the others).
    void Init(MergeGrid& grid);
    // The stored state, created with `defaultValue` at the first read.
    int GetSave(int defaultValue) const;
    // The upgrade panel shows the tokens against the next upgrade's price.
    void UpdateView();
    // The grid is shown: the buy button follows its lock, the tokens are read again and its panel
    // redraws (a locked grid whose price is there opens).
    void OnFocus();
    // The unlock price was paid: the grid opens at level 0.
    void OnUnlock();
    // An upgrade was paid: the grid's level rises by one and its items below it are lifted.
    void Upgrade();
    // Whether the grid's switcher shows its action badge.
    bool CheckAction() const { return _lockReady || _upgradeReady; }
    // The price of the next upgrade: the cost list's entry for the current state, the last one past it.
    int UpgradeCost() const;

    GridType Type() const { return _type; }
    int StateIndex() const { return _stateIndex; }
    int TokensCount() const { return _currentTokensCount; }
    engine::Ptr<MergeGrid> GetMergeGrid() const { return _mergeGrid; }
    engine::Ptr<Merge::GidsSwitcher> GidsSwitcher() const { return _switcher; }
    void SetSwitcher(const engine::Ptr<Merge::GidsSwitcher>& switcher) { _switcher = switcher; }
    engine::Ptr<GridLockPanel> LockPanel() const { return _lockPanel; }
    engine::Ptr<GridUpgradePanel> UpgradePanel() const { return _upgradePanel; }
    bool UpgradeReady() const { return _upgradeReady; }
    bool LockReady() const { return _lockReady; }
    // The lock and upgrade panels say when their price is reached.
    void SetUpgradeReady(bool ready) { _upgradeReady = ready; }
    void SetLockReady(bool ready) { _lockReady = ready; }

    template <class V>
    void Fields(V& v) {
        v("_lockPanel", _lockPanel);
        v("_upgradePanel", _upgradePanel);
        v("_mergeGrid", _mergeGrid);
        v("_type", _type);
    }

private:
    std::string StateKey() const;
    void ReadTokens();
    void Store() const;
    void ApplyLevel() const;
    void ShowPanels() const;

    engine::Ptr<GridLockPanel> _lockPanel;
    engine::Ptr<GridUpgradePanel> _upgradePanel;
    engine::Ptr<MergeGrid> _mergeGrid;
    GridType _type = GridType::Monster;
    int _currentTokensCount = 0;
    int _stateIndex = 0;
    engine::Ptr<Merge::GidsSwitcher> _switcher;
    bool _upgradeReady = false;
    bool _lockReady = false;
};

}  // namespace Gorvane::Merge
