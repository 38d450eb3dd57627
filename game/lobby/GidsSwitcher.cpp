/*
 * Drives one toggle of the grid row, from its stored badge state to the change of the shown grid.
 * Init ties it to a grid and must run first; after that a change of the toggle goes through
 * OnValueChanged to Activate or Diactivate, and Activate tells the switch manager and the
 * services. Whether the toggle can be pressed is handled apart, by timers in Lock and
 * OnStartSwitch that share the _unlock handle, so starting either cancels a pending one.
 */
#include "game/lobby/GidsSwitcher.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/lobby/GridProgressBar.h"
#include "game/lobby/MergeGrid.h"
#include "game/lobby/MergeGridStateManager.h"
#include "game/lobby/SwitchManager.h"
#include "game/lobby/TutorialHooks.h"
#include "game/services/GameEconomy.h"
#include "game/services/GridTokens.h"
#include "game/services/Services.h"

namespace Gorvane::Merge {

namespace {
// Without an economy the balance reads as 0, so the progress bar shows empty instead of failing.
int TokenBalance(GridType type) {
    const auto economy = GameEconomy::Instance();
    const auto tokens = economy ? economy->GridTokens() : nullptr;
    return tokens ? tokens->GetBalance(type) : 0;
}
}  // namespace

void GidsSwitcher::OnDestroy() {
    if (_toggle && _listening)
        _toggle->onValueChanged().RemoveListener(
            engine::Delegate<void(bool)>(this, &GidsSwitcher::OnValueChanged));
}

void GidsSwitcher::Init(SwitchManager& manager, MergeGrid& grid) {
    _switchManager = engine::Ptr<SwitchManager>(&manager);
    _grid = engine::Ptr<MergeGrid>(&grid);
    _type = grid.Type();
    // IsGridLocked reads this, so it has to be set before the progress bar is dealt with.
    _gridStateManager = grid.StateManager();
    if (_progressBar) {
        if (IsGridLocked()) {
            _progressBar->SetValue(TokenBalance(_type), grid.UnlockGridCost());
            _progressBar->Show(true);
        } else {
            _progressBar->gameObject().SetActive(false);
        }
    }
    // Guards a repeated Init: a second listener would handle each change twice.
    if (_toggle && !_listening) {
        _toggle->onValueChanged().AddListener(
            engine::Delegate<void(bool)>(this, &GidsSwitcher::OnValueChanged));
        _listening = true;
    }
    Diactivate();
    if (_gridStateManager) _gridStateManager->SetSwitcher(engine::Ptr<GidsSwitcher>(this));
    const std::string key = kNewItemsStateKey + GridTypeName(_type);
    if (!engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::SetInt(key, 0);
    _newItemsState = engine::PlayerPrefs::GetInt(key, 0);
    if (_notification && ((_gridStateManager && _gridStateManager->CheckAction()) || _newItemsState == 1))
        _notification->Show();
    if (_icon) _icon->SetSprite(manager.GetIcon(_type));
    // The first-visit tutorial keeps the row still until the grids manager lets it go.
    if (TutorialHooks::Instance().ScriptedTutorialActive()) {
        // Set before Lock, which would otherwise start the timer that makes the toggle pressable
        // again after 0.5 s.
        _lock = true;
        Lock();
    }
}

bool GidsSwitcher::IsGridLocked() const {
    // State 0 is the locked grid; without a state manager the grid counts as open.
    return _gridStateManager && _gridStateManager->StateIndex() == 0;
}

void GidsSwitcher::OnValueChanged(bool on) {
    if (_tutorialAction) {
        // Taken out and cleared before it runs, so it runs once even if it changes the toggle, and
        // an action it sets for the next change survives.
        const std::function<void()> action = std::move(_tutorialAction);
        _tutorialAction = nullptr;
        const engine::Ptr<GidsSwitcher> self(this);
        action();
        if (!self) return;
    }
    if (on)
        Activate();
    else
        Diactivate();
}

void GidsSwitcher::Pose(float backgroundY, float iconY, float iconScale, const engine::Color& color,
                        float seconds) const {
    if (_background) {
        engine::Transform& t = _background->transform();
        // A quick on and off would otherwise leave two moves pulling at one transform. The colour
        // is not tweened and changes at once.
        engine::KillTweens(t);
        engine::TweenLocalMoveY(t, backgroundY, seconds);
        _background->SetColor(color);
    }
    if (_icon) {
        engine::Transform& t = _icon->transform();
        engine::KillTweens(t);
        engine::TweenLocalMoveY(t, iconY, seconds);
        engine::TweenScale(t, iconScale, seconds);
    }
}

void GidsSwitcher::Activate() {
    const engine::Ptr<GidsSwitcher> self(this);
    if (IsGridLocked() && _progressBar) _progressBar->Show(false);
    Pose(0.2f, 0.5f, 1.3f, _activeColor, kActivateSeconds);
    // Turning on an active switcher again skips the grid change but still clears the stored badge
    // state and sends the switch notices.
    if (!_isActive) {
        if (_switchManager) _switchManager->SetActiveGrid(_type);
        if (!self) return;
        _isActive = true;
    }
    engine::PlayerPrefs::SetInt(kNewItemsStateKey + GridTypeName(_type), 0);
    Services::CallOnSwitchGrid(_type);
    if (self && !_ignoreOnSwitch && _switchManager) _switchManager->OnSwitch();
}

void GidsSwitcher::Diactivate() {
    if (IsGridLocked() && _progressBar) _progressBar->Show(true);
    Pose(0.35f, -0.4f, 1.0f, _diactiveColor, kDeactivateSeconds);
    _isActive = false;
}

void GidsSwitcher::IsOn() {
    if (_toggle) _toggle->SetIsOn(true);
}

void GidsSwitcher::Lock() {
    if (_toggle) _toggle->SetInteractable(false);
    // Restarts the wait, so several calls count from the last one.
    if (_unlock) StopCoroutine(_unlock);
    _unlock = {};
    if (!_lock) _unlock = StartCoroutine(UnlockAfter(kLockSeconds));
}

engine::Routine GidsSwitcher::UnlockAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    _unlock = {};
    Unlock();
}

void GidsSwitcher::Unlock() {
    // Ignored during a switch; OnEndSwitch clears the flag first so that its own call gets
    // through.
    if (_toggle && !_isSwitch) _toggle->SetInteractable(true);
}

void GidsSwitcher::LockOther() {
    if (_switchManager) _switchManager->LockSwitch(_type);
}

void GidsSwitcher::OnNewItems() {
    // Only records the news; Init reads it back and shows the badge.
    _newItemsState = 1;
    engine::PlayerPrefs::SetInt(kNewItemsStateKey + GridTypeName(_type), 1);
}

void GidsSwitcher::SetTutorialAction(std::function<void()> action) {
    _tutorialAction = std::move(action);
}

void GidsSwitcher::OnStartSwitch() {
    _isSwitch = true;
    if (_unlock) StopCoroutine(_unlock);
    _unlock = StartCoroutine(EndSwitchAfter(kSwitchSeconds));
}

engine::Routine GidsSwitcher::EndSwitchAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    _unlock = {};
    OnEndSwitch();
}

void GidsSwitcher::OnEndSwitch() {
    _isSwitch = false;
    Unlock();
}

}  // namespace Gorvane::Merge
