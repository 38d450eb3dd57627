/*
 * Runs a scene change as a chain: Show raises the cover, the end of that fade calls StartLoad,
 * LoadScene polls the load once a frame, and HideLater uncovers the screen after a pause.
 * _transferring is set at the start of the chain and cleared when the load ends, fails to start or
 * loses its object, because further transfers are refused while it is set. The visual parts are
 * optional and tested before use.
 */
#include "game/services/SceneTransfer.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/Loading.h"
#include "toolkit/utils/Yielders.h"

namespace {
constexpr float kFadeIn = 0.35f;
// 0.15 s of delay plus 0.35 s of fade ends at 0.5 s, together with the cover. The hint line has no
// delay and is done at 0.35 s.
constexpr float kFadeInDelay = 0.15f;
constexpr float kCoverFade = 0.5f;
constexpr float kFadeOut = 0.5f;
constexpr float kHideDelay = 0.5f;
}  // namespace

void SceneTransfer::Awake() {
    s_instance = engine::Ptr<SceneTransfer>(this);
    // Under the sequencer it is kept with its root; on its own it keeps itself.
    if (transform().parentRaw() == nullptr) engine::DontDestroyOnLoad(&gameObject());
}

void SceneTransfer::OnDestroy() {
    // A newer overlay may have taken the slot in its own Awake; the old one must not clear it.
    if (s_instance.get() == this) s_instance = nullptr;
}

void SceneTransfer::OnDisable() {
    // The load routine stops with the object; a running flag left behind would refuse every later
    // transfer.
    _transferring = false;
}

void SceneTransfer::Show(int indexScene, bool transfer) {
    if (transfer && _transferring) {
        engine::Debug::LogWarning("SceneTransfer: a scene load is already running, transfer to {0} ignored",
                                  indexScene);
        return;
    }
    if (_player) engine::TweenFade(*_player, 1, kFadeIn).SetDelay(kFadeInDelay);
    if (_loadingText) engine::TweenFade(*_loadingText, 1, kFadeIn).SetDelay(kFadeInDelay);
    if (_loading) _loading->Show();
    // An empty hint list leaves the hint line as it is.
    if (!_hints.empty() && _hintText) {
        _hintText->SetText(_hints[static_cast<std::size_t>(_currentHintIndex)]);
        engine::TweenFade(*_hintText, 1, kFadeIn);
    }
    // Set before the fade rather than at the load, so a second transfer asked for while the cover
    // is still rising is refused too.
    if (transfer) _transferring = true;
    if (_blackout) {
        engine::Ptr<SceneTransfer> self(this);
        // The load waits until the screen is fully covered. The Ptr is tested because the overlay
        // may be gone by then. With transfer false the cover goes up and stays until Hide is
        // called.
        engine::TweenFade(*_blackout, 1, kCoverFade).OnComplete([self, indexScene, transfer] {
            if (self && transfer) self->StartLoad(indexScene);
        });
    } else if (transfer) {
        StartLoad(indexScene);
    }
    if (!_hints.empty()) {
        // Moves on for the next call: three hints are shown as 0, 1, 2 and then 0 again.
        ++_currentHintIndex;
        if (_currentHintIndex > static_cast<int>(_hints.size()) - 1) _currentHintIndex = 0;
    }
}

void SceneTransfer::StartLoad(int indexScene) {
    if (!gameObject().activeInHierarchy()) {
        // No routine will run to clear the flag, so it is cleared here; otherwise later transfers
        // would be refused.
        _transferring = false;
        engine::Debug::LogWarning("SceneTransfer: the overlay is inactive, scene {0} not loaded", indexScene);
        return;
    }
    StartCoroutine(LoadScene(indexScene));
}

engine::Routine SceneTransfer::LoadScene(int indexScene) {
    _asyncOperation = engine::SceneManager::LoadSceneAsync(indexScene);
    if (!_asyncOperation) {
        // The scene manager named the bad index; uncover the screen rather than stay black.
        _transferring = false;
        Hide();
        co_return;
    }
    while (!_asyncOperation->isDone())
        co_await engine::NextFrame();
    // Cleared before the closing pause, so IsTransferring is already false while the overlay is
    // still visible.
    _transferring = false;
    StartCoroutine(HideLater());
}

engine::Routine SceneTransfer::HideLater() {
    co_await Quarn::Utils::Yielders::Get(kHideDelay);
    Hide();
}

void SceneTransfer::Hide() {
    if (_player) engine::TweenFade(*_player, 0, kFadeOut);
    if (_hintText) engine::TweenFade(*_hintText, 0, kFadeOut);
    if (_loadingText) engine::TweenFade(*_loadingText, 0, kFadeOut);
    if (_loading) _loading->Hide();
    if (_blackout) engine::TweenFade(*_blackout, 0, kFadeOut);
}

void SceneTransfer::FastTransfer(int indexSccene) {
    // Goes around the overlay: nothing is covered, and _transferring is neither checked nor set.
    engine::SceneManager::LoadScene(indexSccene);
}
