/*
 * Pairs the row's switchers with the manager's grids by position, forwards the chosen grid to that
 * manager, and turns the switchers' toggles off and on. Two things hold the row back: a short rest
 * after a switch, run by the _debounce routine, and a lock flag set on the switchers themselves.
 * They can overlap, so the end of the rest skips flagged switchers, and UnlockAll looks at the
 * rest before it enables a toggle. Until Init has run there is no manager to tell and GetIcon
 * returns null.
 */
#include "game/lobby/SwitchManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/lobby/GidsSwitcher.h"
#include "game/lobby/GridProgressBar.h"
#include "game/lobby/GridsManager.h"
#include "game/lobby/MergeGrid.h"
#include "game/lobby/SwitcherData.h"
#include "game/services/Services.h"

namespace Gorvane::Merge {

void SwitchManager::OnEnable() {
    Services::OnCreateReservItem +=
        engine::Delegate<void(GridType)>(this, &SwitchManager::OnCreateReservItem);
}

void SwitchManager::OnDisable() {
    Services::OnCreateReservItem -=
        engine::Delegate<void(GridType)>(this, &SwitchManager::OnCreateReservItem);
}

void SwitchManager::Init(GridsManager& gridsManager, int /*switcherCount*/) {
    _gridsManager = engine::Ptr<GridsManager>(&gridsManager);
    _switcherData = gridsManager.GridsData();
    const auto& grids = gridsManager.Grids();
    if (grids.size() != _gridsSwitchers.size())
        engine::Debug::LogWarning("{0}: {1} switchers for {2} grids", gameObject().name(),
                                  _gridsSwitchers.size(), grids.size());
    // Pairing is by index and stops at the shorter list: with 5 switchers and 4 grids the fifth is
    // left without Init, after the warning above.
    for (std::size_t i = 0; i < _gridsSwitchers.size() && i < grids.size(); ++i)
        if (_gridsSwitchers[i] && grids[i]) _gridsSwitchers[i]->Init(*this, *grids[i]);
}

engine::Ptr<GidsSwitcher> SwitchManager::GetSwitcher(GridType type) const {
    for (const auto& switcher : _gridsSwitchers)
        if (switcher && switcher->Type() == type) return switcher;
    return nullptr;
}

engine::Ptr<engine::Sprite> SwitchManager::GetIcon(GridType type) const {
    const SwitcherData::GridSwitcherData* entry = _switcherData ? _switcherData->Find(type) : nullptr;
    return entry ? entry->IconSprite : nullptr;
}

void SwitchManager::SetActiveGrid(GridType type) {
    if (_gridsManager) _gridsManager->SetActiveGrid(type);
    for (const auto& switcher : _gridsSwitchers)
        if (switcher) switcher->Lock();
}

void SwitchManager::OnSwitch() {
    if (_ignoreSwitch) return;
    for (const auto& switcher : _gridsSwitchers)
        if (switcher && switcher->Toggle()) switcher->Toggle()->SetEnabled(false);
    // A switch during the rest restarts it, so the wait counts from the latest one: switches at 0
    // s and 0.2 s bring the toggles back at 0.575 s.
    if (_debounce) StopCoroutine(_debounce);
    _debounce = StartCoroutine(EnableAfterSwitch());
}

engine::Routine SwitchManager::EnableAfterSwitch() {
    co_await engine::WaitForSeconds(kSwitchDebounceSeconds);
    _debounce = {};
    // Switchers flagged by LockSwitch or LockAll stay off here; UnlockAll enables them later.
    for (const auto& switcher : _gridsSwitchers)
        if (switcher && !switcher->IsLock() && switcher->Toggle()) switcher->Toggle()->SetEnabled(true);
}

void SwitchManager::OnSwitchGrid(GridType type) {
    // Lock is called without SetIsLock, so unlike after LockSwitch a rest that ends can still
    // enable these toggles.
    for (const auto& switcher : _gridsSwitchers)
        if (switcher) switcher->Lock();
    if (const auto switcher = GetSwitcher(type); switcher && !switcher->IsActive()) switcher->IsOn();
}

void SwitchManager::LockSwitch(GridType type) {
    for (const auto& switcher : _gridsSwitchers) {
        // The switcher of the given grid is left as it is; a flag set on it earlier is not cleared
        // here.
        if (!switcher || switcher->Type() == type) continue;
        switcher->SetIsLock(true);
        switcher->Lock();
    }
}

void SwitchManager::LockAll() {
    for (const auto& switcher : _gridsSwitchers) {
        if (!switcher) continue;
        switcher->SetIsLock(true);
        switcher->Lock();
    }
}

void SwitchManager::UnlockAll() {
    // A rest that ended while the row was kept locked left the toggles off: they come back here.
    const bool resting = _debounce.IsRunning();
    for (const auto& switcher : _gridsSwitchers) {
        if (!switcher) continue;
        switcher->SetIsLock(false);
        // While the rest runs the toggle is left to EnableAfterSwitch, which will enable it
        // because the flag was cleared just above.
        if (!resting && switcher->Toggle()) switcher->Toggle()->SetEnabled(true);
        switcher->Unlock();
    }
}

void SwitchManager::OnCreateReservItem(GridType type) {
    const auto switcher = GetSwitcher(type);
    if (!switcher) return;
    if (const auto badge = switcher->Notification()) badge->Show();
    switcher->OnNewItems();
}

}  // namespace Gorvane::Merge
