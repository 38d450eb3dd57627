/*
 * Runs the difficulty screen through open, choice and close, using coroutines and fade callbacks.
 * CreateSelectors fills _currentSelectors with buttons and must come before Show, which blocks the
 * hero, fades the screen in and pops the buttons up. OnSelectDifficulty passes the enemy health
 * factor to the level manager and starts the close, which ends in FinishClose. _isOpen and
 * _closing tell delayed callbacks whether their step still applies. Buttons are kept in _selectors
 * and used again.
 */
#include "game/level/DifficultySelectionManager.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/DebugPanel.h"
#include "engine/scene/Instantiate.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/level/DifficultySelectionData.h"
#include "game/level/DifficultySelector.h"
#include "game/level/LevelManager.h"
#include "game/services/Services.h"

namespace Gorvane {

namespace {
// These values are stored in the player's preferences, so changing them would alter the meaning of
// modes already saved.
constexpr int kAutoMode = 1;
constexpr int kManualMode = 0;
}  // namespace

void DifficultySelectionManager::Awake() {
    // A manager that wakes later replaces the earlier one as Instance.
    _instance = engine::Ptr<DifficultySelectionManager>(this);
}

void DifficultySelectionManager::OnEnable() {
    if (_content) _content->SetActive(false);
    _stateAutoIndex = GetSave();
    _isAuto = _stateAutoIndex == kAutoMode;
    // The panel's callbacks hold this pointer and test it, so an option that outlives the manager
    // reads as off and ignores changes. A new value counts from the next completed room, where
    // _isAuto is read.
    const engine::Ptr<DifficultySelectionManager> self(this);
    options.push_back(engine::DebugPanel::Instance().AddOption(engine::DebugOption::Bool(
        "Auto Difficulty Selection", "Game Play", 1, [self] { return self && self->_isAuto; },
        [self](bool value) {
            if (!self) return;
            self->_isAuto = value;
            engine::PlayerPrefs::SetInt(kModeKey, value ? kAutoMode : kManualMode);
        })));
}

void DifficultySelectionManager::OnDisable() {
    UnpinDebbuger();
    // A screen switched off while open must not keep the hero standing.
    _isOpen = false;
    _closing = false;
    BlockMovement(false);
}

void DifficultySelectionManager::UnpinDebbuger() {
    auto& panel = engine::DebugPanel::Instance();
    for (int id : options)
        panel.RemoveOption(id);
    // With the ids forgotten, a second call removes nothing.
    options.clear();
}

// Although const, it writes the automatic mode on the first read, so the key exists afterwards.
int DifficultySelectionManager::GetSave() const {
    if (!engine::PlayerPrefs::HasKey(kModeKey)) engine::PlayerPrefs::SetInt(kModeKey, kAutoMode);
    return engine::PlayerPrefs::GetInt(kModeKey, kAutoMode);
}

void DifficultySelectionManager::OnChunckCompleted() {
    if (!_activate) return;
    // Stays false in manual mode alone; in automatic mode CreateSelectors sets it again at once.
    _ignore = false;
    if (!_isAuto) return;
    CreateSelectors({DifficultyType::Easy, DifficultyType::Medium, DifficultyType::Hard});
    StartCoroutine(ShowAfter(kAutoOpenDelay));
}

void DifficultySelectionManager::CreateSelectors(const std::vector<DifficultyType>& types) {
    _ignore = true;
    // A close still running is finished first. Its FinishClose would otherwise come later and
    // clear the new buttons out of _currentSelectors.
    if (_closing) {
        StopCoroutine(_close);
        FinishClose();
    }
    SetScreenAlpha(0);
    if (!_data) {
        engine::Debug::LogWarning("DifficultySelectionManager: '{0}' has no difficulty data",
                                  gameObject().name());
        return;
    }
    // The offer's order, whatever order the data lists the difficulties in.
    for (const DifficultyType type : types) {
        for (const DifficultyData& entry : _data->Data()) {
            if (entry.Type != type) continue;
            engine::Ptr<DifficultySelector> selector = GetSelector();
            if (!selector) return;
            // This also brings back a reused button that FinishClose took out of the row.
            selector->transform().SetParent(_groupSelectors, false);
            // Must be set before the next GetSelector call, which would otherwise hand out the
            // same button again.
            selector->SetUse(true);
            selector->SetData(entry);
            _currentSelectors.push_back(selector);
        }
    }
}

// Hands out a free button, searching from the newest, or builds one if all are in use. It does not
// mark the button as used; the caller does.
engine::Ptr<DifficultySelector> DifficultySelectionManager::GetSelector() {
    std::erase_if(_selectors, [](const engine::Ptr<DifficultySelector>& s) { return !s; });
    for (auto it = _selectors.rbegin(); it != _selectors.rend(); ++it)
        if (!(*it)->Use()) return *it;
    if (!_originSelector) {
        engine::Debug::LogWarning("DifficultySelectionManager: '{0}' has no button template",
                                  gameObject().name());
        return {};
    }
    engine::Ptr<DifficultySelector> made = engine::Instantiate(_originSelector, _groupSelectors);
    if (!made) return {};
    made->Init(*this);
    _selectors.push_back(made);
    // A new button starts at zero size, so it stays unseen until its turn to pop in.
    made->transform().SetLocalScale(engine::Vec3::zero);
    return made;
}

void DifficultySelectionManager::Show() {
    std::erase_if(_currentSelectors, [](const engine::Ptr<DifficultySelector>& s) { return !s; });
    if (_currentSelectors.empty()) {
        // Nothing to press would leave the hero blocked for good.
        engine::Debug::LogWarning(
            "DifficultySelectionManager: no difficulty to offer; the screen stays closed");
        return;
    }
    _isOpen = true;
    // A listener may destroy the manager while handling the block; nothing of it may be used after
    // that.
    if (!BlockMovement(true)) return;
    if (_content) _content->SetActive(true);
    const engine::Ptr<DifficultySelectionManager> self(this);
    FadeScreen(1, kBlackoutAlpha, [self] {
        // If a choice or a disable comes during the fade, _isOpen is false and the buttons never
        // start to appear.
        if (self && self->_isOpen) self->_showing = self->StartCoroutine(self->ShowButtonsOneByOne());
    });
}

void DifficultySelectionManager::OnSelectDifficulty(DifficultyType type) {
    if (!_isOpen) return;
    _isOpen = false;
    _closing = true;
    // Stops buttons that have not popped in yet from appearing after the choice.
    StopCoroutine(_showing);
    _currentDifficultyIndex = static_cast<int>(type);
    for (const auto& selector : _selectors)
        if (selector) selector->SetUse(false);
    engine::Ptr<DifficultySelector> chosen;
    for (const auto& selector : _currentSelectors) {
        if (!selector) continue;
        // The other buttons hide now, while the chosen one stays visible for the 0.5 s close
        // delay.
        if (selector->CurrentType() != type)
            selector->Hide();
        else
            chosen = selector;
    }
    // The level's later zones get the chosen difficulty's enemy health.
    if (chosen && _data && _levelManager) {
        for (const DifficultyData& entry : _data->Data())
            if (entry.Type == chosen->CurrentType()) _levelManager->SetDifficulty(entry.EnemyHealthRatio);
    }
    _close = StartCoroutine(CloseAfter(kCloseDelay, chosen));
}

// Tells listeners about changes only, so releasing twice during a close sends one event. The state
// is stored before the call, so a listener that calls back in sees the new value.
bool DifficultySelectionManager::BlockMovement(bool block) {
    if (_movementBlocked == block) return true;
    _movementBlocked = block;
    const engine::Ptr<DifficultySelectionManager> self(this);
    Services::CallOnBlockMovement(block);
    return static_cast<bool>(self);
}

void DifficultySelectionManager::FinishClose() {
    _closing = false;
    if (!BlockMovement(false)) return;
    // The buttons leave the row but remain in _selectors, ready for the next offer.
    for (const auto& selector : _currentSelectors)
        if (selector) selector->transform().SetParent(nullptr);
    _currentSelectors.clear();
    if (_content) _content->SetActive(false);
}

engine::Routine DifficultySelectionManager::ShowAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    Show();
}

engine::Routine DifficultySelectionManager::ShowButtonsOneByOne() {
    // A copy: a choice may empty the list while the buttons are still popping in.
    const std::vector<engine::Ptr<DifficultySelector>> buttons = _currentSelectors;
    for (const auto& selector : buttons) {
        if (selector) selector->Show();
        // Three buttons start at 0, 0.1 and 0.2 s.
        co_await engine::WaitForSeconds(kButtonInterval);
    }
}

engine::Routine DifficultySelectionManager::CloseAfter(float seconds,
                                                       engine::Ptr<DifficultySelector> chosen) {
    co_await engine::WaitForSeconds(seconds);
    if (chosen) chosen->Hide();
    const engine::Ptr<DifficultySelectionManager> self(this);
    FadeScreen(0, 0, [self] {
        if (self && self->_closing) self->FinishClose();
    });
    // The hero can move as soon as the fade out starts, 0.5 s after the choice; the screen itself
    // goes off when the 0.5 s fade is over. It comes last because a listener may destroy the
    // manager.
    BlockMovement(false);
}

void DifficultySelectionManager::FadeScreen(float captions, float blackout, std::function<void()> done) {
    for (const auto& label : {_caption, _description}) {
        if (!label) continue;
        engine::KillTweens(*label);
        engine::TweenFade(*label, captions, kFadeDuration);
    }
    if (!_blackout) {
        // Without a blackout there is no fade to wait for, so the next step runs at once, before
        // this call returns; otherwise the screen would never go on to its buttons or its close.
        if (done) done();
        return;
    }
    engine::KillTweens(*_blackout);
    engine::TweenFade(*_blackout, blackout, kFadeDuration).OnComplete(std::move(done));
}

// Sets the alpha at once, without a fade. Running fades are ended first, as they would overwrite
// the value.
void DifficultySelectionManager::SetScreenAlpha(float alpha) {
    for (const engine::Ptr<engine::Graphic> graphic :
         {engine::Ptr<engine::Graphic>(_caption), engine::Ptr<engine::Graphic>(_description),
          engine::Ptr<engine::Graphic>(_blackout)}) {
        if (!graphic) continue;
        engine::KillTweens(*graphic);
        graphic->SetAlpha(alpha);
    }
}

}  // namespace Gorvane
