#pragma once
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/enemies/UniqueReward.h"
#include "game/lobby/GridType.h"

namespace Gorvane {

// Token balances per merge grid, stored as "Token" plus the grid name, and the tokens won in the
// running level, which stay temporary until the win screen is left. Reached through the economy.
class GridTokens : public engine::Behaviour {
public:
    using GridType = Merge::GridType;
    using UniqueReward = Unit::Characters::UniqueReward;

    // Fills the balances of the listed grid types from storage and registers the debug options.
    // Runs once; later calls do nothing.
    void Init();

    int GetSave(GridType type) const;
    void Save(GridType type, int value) const;
    int GetBalance(GridType type) const;
    void AddToken(GridType type, int value);
    // Spends only when the balance covers the amount.
    bool SpendTokens(GridType type, int amount);

    void AddTempTokens(const std::vector<UniqueReward>& reward);
    const std::map<GridType, int>& GetTempTokens() const { return _tempTokens; }
    // Banks every temporary count, then forgets the temporary ones.
    void AddTempToTokens();
    void ClearTempReward() { _tempTokens.clear(); }
    void ShowInfo() const;

    bool initialized() const { return _initialized; }
    // The grid types that have a balance; a scene value, set by code only where no scene gives it.
    void SetTokensType(std::vector<GridType> types) { _tokensType = std::move(types); }

    template <class V>
    void Fields(V& v) {
        v("_tokensType", _tokensType);
        v("_showConsoleTokensInfo", _showConsoleTokensInfo);
        v("_tempValue", _tempValue);
        v("_tempType", _tempType);
    }

private:
    void RegisterDebugOptions();

    std::vector<GridType> _tokensType;
    std::map<GridType, int> _tokens;
    std::map<GridType, int> _tempTokens;
    bool _showConsoleTokensInfo = false;
    int _tempValue = 10;
    GridType _tempType = GridType::Monster;
    bool _initialized = false;
};

}  // namespace Gorvane
