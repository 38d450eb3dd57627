/*
 * Keeps one grid's lock and upgrade state in PlayerPrefs and passes each change on to the grid,
 * the two panels and the ready flags. Init has to run first: it binds the grid, whose type forms
 * the storage key and whose cost list gives the prices. OnUnlock and Upgrade then raise the index,
 * give the grid its new level, store the index and read the tokens again before redrawing. Neither
 * takes any tokens itself.
 */
#include "game/lobby/MergeGridStateManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/lobby/Cell.h"
#include "game/lobby/GidsSwitcher.h"
#include "game/lobby/GridLockPanel.h"
#include "game/lobby/GridProgressBar.h"
#include "game/lobby/GridUpgradePanel.h"
#include "game/lobby/MergeGrid.h"
#include "game/lobby/TutorialHooks.h"
#include "game/services/GameEconomy.h"
#include "game/services/GridTokens.h"
#include "game/services/Services.h"

namespace Gorvane::Merge {

void MergeGridStateManager::Init(MergeGrid& grid) {
    _mergeGrid = engine::Ptr<MergeGrid>(&grid);
    _type = grid.Type();
    ReadTokens();
    // The default counts only while nothing is stored: a new Monster grid starts at 1, which is
    // level 0, and the other types start at 0.
    _stateIndex = GetSave(_type == GridType::Monster ? 1 : 0);
    ShowPanels();
    if (_stateIndex != 0) {
        if (_upgradePanel) _upgradePanel->Init(*this);
        UpdateView();
    } else if (_lockPanel) {
        _lockPanel->Init(*this, grid.UnlockGridCost());
        _lockPanel->UpdateView(_currentTokensCount, false, true);
    }
    ApplyLevel();
}

void MergeGridStateManager::ShowPanels() const {
    if (_lockPanel) _lockPanel->gameObject().SetActive(_stateIndex == 0);
    if (_upgradePanel) _upgradePanel->gameObject().SetActive(_stateIndex != 0);
}

void MergeGridStateManager::UpdateView() {
    if (!_upgradePanel) return;
    _upgradePanel->SetCost(UpgradeCost());
    _upgradePanel->UpdateView(_currentTokensCount);
}

std::string MergeGridStateManager::StateKey() const {
    return kStateKey + GridTypeName(_type);
}

// Writes the default when the key is absent, so a later read finds that value whatever default it
// passes.
int MergeGridStateManager::GetSave(int defaultValue) const {
    const std::string key = StateKey();
    if (!engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::SetInt(key, defaultValue);
    return engine::PlayerPrefs::GetInt(key, defaultValue);
}

void MergeGridStateManager::OnFocus() {
    Services::CallOnBlockButton(_stateIndex == 0);
    ReadTokens();
    if (_stateIndex != 0)
        UpdateView();
    else if (_lockPanel)
        _lockPanel->UpdateView(_currentTokensCount, true, false);
    // Only the badge is hidden here; the ready flags behind CheckAction are not cleared by this
    // line.
    if (const auto badge = _switcher ? _switcher->Notification() : nullptr) badge->Hide();
}

void MergeGridStateManager::OnUnlock() {
    // Raised before anything else, because ApplyLevel, Store, ShowPanels and UpgradeCost all work
    // from this index.
    ++_stateIndex;
    ApplyLevel();
    if (_mergeGrid) _mergeGrid->OnUnlock();
    Store();
    ShowPanels();
    if (_upgradePanel) _upgradePanel->Init(*this);
    ReadTokens();
    // The flags said the price was reached; after paying it they must say so again only if it still is.
    _lockReady = false;
    _upgradeReady = _currentTokensCount >= UpgradeCost();
    UpdateView();
    Services::CallOnBlockButton(false);
    if (_mergeGrid && _mergeGrid->UseTutorial())
        if (const auto present = _mergeGrid->GetPresent())
            TutorialHooks::Instance().FrameGridsTutorialCell(present->transform().position());
    Services::CallOnGridUnlock(_type);
}

void MergeGridStateManager::Upgrade() {
    const int old = _stateIndex;
    _stateIndex = old + 1;
    ApplyLevel();
    // Listeners get the old index, which equals the new 0-based level: going from state 2 to 3
    // sets level 2 and sends 2.
    Services::CallOnUpradeGrid(_type, old);
    Store();
    ReadTokens();
    _upgradeReady = _currentTokensCount >= UpgradeCost();
    UpdateView();
    Services::CallOnBlockButton(false);
}

int MergeGridStateManager::UpgradeCost() const {
    const std::vector<int>* costs = _mergeGrid ? &_mergeGrid->UpgradeCosts() : nullptr;
    if (!costs || costs->empty()) return 0;
    const int last = static_cast<int>(costs->size()) - 1;
    // State 1 reads entry 0. With three costs, state 5 asks for entry 4 and is held at entry 2.
    // The empty list is ruled out above because the upper bound would then be -1.
    return (*costs)[static_cast<std::size_t>(std::clamp(_stateIndex - 1, 0, last))];
}

void MergeGridStateManager::ReadTokens() {
    const auto economy = GameEconomy::Instance();
    const auto tokens = economy ? economy->GridTokens() : nullptr;
    _currentTokensCount = tokens ? tokens->GetBalance(_type) : 0;
}

void MergeGridStateManager::Store() const {
    engine::PlayerPrefs::SetInt(StateKey(), _stateIndex);
}

// The state runs one ahead of the level: state 3 sets level 2, and a locked grid passes -1.
void MergeGridStateManager::ApplyLevel() const {
    if (_mergeGrid) _mergeGrid->SetCurrentLevel(_stateIndex - 1);
}

}  // namespace Gorvane::Merge
