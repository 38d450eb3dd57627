/*
 * Listens for items made by merging and opens a full-screen preview when one beats the best level
 * stored for its type. The check writes the new best to PlayerPrefs, then opening announces the
 * screen, fills the text panel, puts a dressed hero on the anchor and pops it in. Closing plays
 * the scale steps backwards and tidies up only when they end. The service calls can run foreign
 * handlers, so the code holds a Ptr to itself and tests it after them.
 */
#include "game/lobby/screens/MergeManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Selectable.h"
#include "game/hero/PlayerHero.h"
#include "game/hero/body/BodyConstructor.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/screens/MergeScreenInfo.h"
#include "game/lobby/screens/ScreenMotion.h"
#include "game/services/Services.h"

namespace Gorvane::Merge {

namespace {
using ScreenMotion::ScaleStep;
constexpr const char* kTentaclesCountKey = "UPDTentaclesCount";
}  // namespace

void MergeManager::OnEnable() {
    if (button) {
        button->SetInteractable(false);
        button->onClick().AddListener(engine::Delegate<void()>(this, &MergeManager::Close));
    }
    Services::OnCreateNewItemAfterMerge +=
        engine::Delegate<void(engine::Ptr<BodyItem>)>(this, &MergeManager::CheckFirstMerge);
}

void MergeManager::OnDisable() {
    Services::OnCreateNewItemAfterMerge -=
        engine::Delegate<void(engine::Ptr<BodyItem>)>(this, &MergeManager::CheckFirstMerge);
    if (button) button->onClick().RemoveAllListeners();
}

bool MergeManager::IsOpen() const {
    return _mergeScreen && _mergeScreen->activeSelf();
}

void MergeManager::CheckFirstMerge(engine::Ptr<BodyItem> item) {
    if (!item) return;
    const std::string key = EnemyTypeName(item->Type());
    // HasKey is tested apart from the value because the default 0 equals the lowest level: with no
    // key, a level 0 item must still open the screen. With 3 stored, another level 3 item returns
    // here and a level 4 item goes on.
    if (engine::PlayerPrefs::HasKey(key) && engine::PlayerPrefs::GetInt(key, 0) >= item->Level()) return;
    _currentItem = item;
    // Stored before opening, so a second item of the same level does not open the screen again.
    engine::PlayerPrefs::SetInt(key, item->Level());
    Open(*item);
}

void MergeManager::Open(BodyItem& item) {
    if (button) button->SetInteractable(false);
    StartCoroutine(EnableCloseAfter(kCloseDelay));
    const engine::Ptr<MergeManager> self(this);
    Services::CallOnItemStand();
    Services::CallOnShowMergeScreen(true);
    if (!self) return;
    ScreenMotion::EnableHintCamera(false);
    if (_mergeScreen) _mergeScreen->SetActive(true);
    if (_screenInfo) _screenInfo->Fill(item);
    ShowPreview(item);
    if (_playerModelAnchor) {
        engine::Transform& anchor = *_playerModelAnchor;
        // Stops a closing sequence that may still be shrinking the anchor; otherwise two sequences
        // would write the same scale.
        engine::KillTweens(anchor);
        anchor.SetLocalScale({kStartScale, kStartScale, kStartScale});
        // Overshoots to 1.1, dips to 0.9 and settles at 1.0 in 0.45 + 0.125 + 0.125 = 0.7 s,
        // before the close button wakes at 1 s.
        ScreenMotion::ScaleSteps(anchor,
                                 {ScaleStep{1.1f, 0.45f}, ScaleStep{0.9f, 0.125f}, ScaleStep{1.0f, 0.125f}});
    }
    if (_screenInfo) _screenInfo->Show();
}

void MergeManager::ShowPreview(BodyItem& item) {
    // Destroys the whole game object, as destroying just the hero component would leave the old
    // model on the anchor.
    if (_currentModel) engine::Destroy(&_currentModel->gameObject());
    _currentModel = nullptr;
    if (!_originLobbyHero || !_playerModelAnchor) return;
    _currentModel = engine::Instantiate(_originLobbyHero, _playerModelAnchor->position(),
                                        _playerModelAnchor->rotation(), _playerModelAnchor);
    if (!_currentModel) return;
    _currentModel->FakeInit();
    if (item.Type() == EnemyType::None) {
        // The preview only shows the tentacles: the player's own count stays what the back slot holds.
        const bool stored = engine::PlayerPrefs::HasKey(kTentaclesCountKey);
        const int count = engine::PlayerPrefs::GetInt(kTentaclesCountKey, 0);
        // Item levels count from zero, so a level 2 item shows index 3.
        _currentModel->UpdateTentaclesIndex(item.Level() + 1);
        // A key that was absent is deleted again: writing back 0 would make HasKey answer true
        // from then on.
        if (stored)
            engine::PlayerPrefs::SetInt(kTentaclesCountKey, count);
        else
            engine::PlayerPrefs::DeleteKey(kTentaclesCountKey);
    } else {
        _currentModel->SetBodyPart(engine::Ptr<BodyItem>(&item), nullptr);
    }
    if (!_currentModel) return;
    if (const auto& body = _currentModel->BodyConstructor(); body && _playerMaterial)
        body->ChangeMaterial(_playerMaterial);
    _currentModel->FakeAttack();
}

engine::Routine MergeManager::EnableCloseAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (button) button->SetInteractable(true);
}

void MergeManager::Close() {
    if (button) button->SetInteractable(false);
    if (_screenInfo) _screenInfo->Hide();
    const engine::Ptr<MergeManager> self(this);
    // Runs up to 0.7 s after Close has returned, so it captures a Ptr and not a bare this; the
    // screen may be gone by then.
    const auto finish = [self] {
        if (!self) return;
        if (self->_currentModel) engine::Destroy(&self->_currentModel->gameObject());
        self->_currentModel = nullptr;
        Services::CallOnShowMergeScreen(false);
        if (!self) return;
        if (self->_mergeScreen) self->_mergeScreen->SetActive(false);
        ScreenMotion::EnableHintCamera(true);
    };
    // With no anchor there is no animation to wait for, so the clean-up happens at once.
    if (!_playerModelAnchor) {
        finish();
        return;
    }
    engine::Transform& anchor = *_playerModelAnchor;
    engine::KillTweens(anchor);
    ScreenMotion::ScaleSteps(anchor,
                             {ScaleStep{0.9f, 0.125f}, ScaleStep{1.1f, 0.125f}, ScaleStep{0.0f, 0.45f}})
        .OnComplete(finish);
}

}  // namespace Gorvane::Merge
