/*
 * Switches the lobby between merge grids, scrolls the row and remembers the last open grid in
 * PlayerPrefs. Start prepares the grids and the switcher row, then ShowLastGrid activates the
 * switcher of the stored grid. SetActiveGrid toggles the grids, has FastSwitch move the row by the
 * index difference and stores the choice. _currentGridIndex and _targetX describe the same scroll
 * position, so they have to change together.
 */
#include "game/lobby/GridsManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "game/lobby/GidsSwitcher.h"
#include "game/lobby/MergeGrid.h"
#include "game/lobby/SwitchManager.h"
#include "game/lobby/TutorialHooks.h"

namespace Gorvane::Merge {

void GridsManager::Awake() {
    s_instance = engine::Ptr<GridsManager>(this);
}

void GridsManager::OnDestroy() {
    // A newer manager may have taken the slot in its own Awake, so only the current holder clears
    // it.
    if (s_instance.get() == this) s_instance = nullptr;
}

void GridsManager::Start() {
    for (const auto& grid : _grids)
        if (grid) grid->Init(*this);
    if (_switchManager)
        _switchManager->Init(*this, static_cast<int>(_grids.size()));
    else
        engine::Debug::LogWarning("{0}: no grid switcher row; the lobby stays on its first grid",
                                  gameObject().name());
    if (!engine::PlayerPrefs::HasKey(kLastGridIndexKey)) engine::PlayerPrefs::SetInt(kLastGridIndexKey, 0);
    _lastGridIndex = engine::PlayerPrefs::GetInt(kLastGridIndexKey, 0);
    StartCoroutine(ShowLastGrid());
}

engine::Routine GridsManager::ShowLastGrid() {
    co_await engine::NextFrame{};
    // The normal duration is kept here and put back after both waits; until then a switch scrolls
    // in 0 seconds.
    const float duration = _switchDuration;
    _switchDuration = 0;  // the lobby opens on the grid at once
    engine::Ptr<MergeGrid> last = GetLastGrid();
    if (!last && !_grids.empty()) {
        engine::Debug::LogWarning("{0}: stored grid {1} is not in the list; the first grid is shown",
                                  gameObject().name(), _lastGridIndex);
        last = _grids.front();
    }
    const engine::Ptr<GidsSwitcher> switcher =
        last && _switchManager ? _switchManager->GetSwitcher(last->Type()) : nullptr;
    if (switcher) switcher->IsOn();
    co_await engine::WaitForSeconds(kFirstShowSeconds);
    if (switcher) switcher->Activate();
    co_await engine::WaitForSeconds(kScrollBackSeconds);
    _switchDuration = duration;
}

void GridsManager::OnDisable() {
    // SetActiveGrid does not store a grid that is locked when shown. If it was opened while on
    // screen, this later call records it.
    StoreLastGrid();
}

engine::Ptr<MergeGrid> GridsManager::GetGrid(GridType type) const {
    // Searching from the back makes the later of two grids with one type win, the same one whose
    // index SetActiveGrid keeps.
    for (auto it = _grids.rbegin(); it != _grids.rend(); ++it)
        if (*it && (*it)->Type() == type) return *it;
    return nullptr;
}

void GridsManager::SetActiveGrid(GridType type) {
    int index = -1;
    for (std::size_t i = 0; i < _grids.size(); ++i) {
        const auto& grid = _grids[i];
        if (!grid) continue;
        const bool shown = grid->Type() == type;
        grid->SetActive(shown);
        if (shown) index = static_cast<int>(i);
    }
    // With no grid of that type, the scroll position, the current index and the stored choice keep
    // their values.
    if (index < 0) return;
    // The difference is old minus new: going from index 0 to 2 passes -2, and FastSwitch then
    // raises the target x of the grids by 25.
    FastSwitch(_currentGridIndex - index);
    _currentGridIndex = index;
    _currentType = type;
    StoreLastGrid();
}

void GridsManager::FastSwitch(int delta) {
    // The targets are read from the grids' positions on the first call, or again if the list
    // changes size. A null grid gets 0 so that the indices of both lists stay aligned.
    if (_targetX.size() != _grids.size()) {
        _targetX.clear();
        for (const auto& grid : _grids)
            _targetX.push_back(grid ? grid->transform().localPosition().x : 0.0f);
    }
    for (std::size_t i = 0; i < _grids.size(); ++i) {
        if (!_grids[i]) continue;
        // From where the last scroll was going, so a scroll started mid-way still ends on a grid.
        _targetX[i] -= static_cast<float>(delta) * kGridSpacing;
        engine::Transform& t = _grids[i]->transform();
        engine::KillTweens(t);
        engine::TweenLocalMoveX(t, _targetX[i], _switchDuration);
    }
}

engine::Ptr<MergeGrid> GridsManager::GetLastGrid() const {
    // The index can come from storage and need not fit the present list, so both ends are checked
    // before the unsigned cast.
    if (_lastGridIndex < 0 || _lastGridIndex >= static_cast<int>(_grids.size())) return nullptr;
    return _grids[static_cast<std::size_t>(_lastGridIndex)];
}

void GridsManager::OnItemTake(GridType type) const {
    if (_switchManager) _switchManager->OnSwitchGrid(type);
}

void GridsManager::LockAllSwitchers() const {
    if (_switchManager) _switchManager->LockAll();
}

void GridsManager::UnlockAllSwitchers() const {
    // The first-visit tutorial keeps the row still until it is over.
    if (_switchManager && !TutorialHooks::Instance().ScriptedTutorialActive()) _switchManager->UnlockAll();
}

void GridsManager::StoreLastGrid() {
    // A locked grid is shown for its price only; the lobby opens on the last open one.
    if (_currentGridIndex < 0 || _currentGridIndex >= static_cast<int>(_grids.size())) return;
    const auto& grid = _grids[static_cast<std::size_t>(_currentGridIndex)];
    // A level below 0 means locked. Showing locked grid 2 after open grid 1 leaves 1 stored.
    if (grid && grid->CurrentLevel() >= 0) {
        _lastGridIndex = _currentGridIndex;
        engine::PlayerPrefs::SetInt(kLastGridIndexKey, _currentGridIndex);
    }
}

}  // namespace Gorvane::Merge
