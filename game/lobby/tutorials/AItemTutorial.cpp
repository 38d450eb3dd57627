/*
 * Plays a looping hint in which a ghost of the current item travels to a target. ShowTutor puts
 * the ghost back at the item and starts Demo, which waits, fades the ghost in and moves it; the
 * end of the move starts a fade-out, whose callback calls ShowTutor again. The loop ends when the
 * item is taken, the object is disabled or StopDemo is called. The tutorial canvas also changes
 * its render mode while a merge screen is up.
 */
#include "game/lobby/tutorials/AItemTutorial.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/ItemModelContainer.h"
#include "game/lobby/MergeCamera.h"
#include "game/lobby/tutorials/HandTutorial.h"
#include "game/services/Services.h"

namespace Gorvane::Merge {

void AItemTutorial::OnEnable() {
    Services::OnShowMergeScreen += engine::Delegate<void(bool)>(this, &AItemTutorial::SetCanvasMode);
}

void AItemTutorial::OnDisable() {
    Services::OnShowMergeScreen -= engine::Delegate<void(bool)>(this, &AItemTutorial::SetCanvasMode);
    // Disabling only halts the ghost's motion; the ghost itself is kept until OnDestroy or the
    // next MakeGhost.
    _ghost.KillTweens();
}

void AItemTutorial::OnDestroy() {
    _ghost.Drop();
}

void AItemTutorial::SetCanvasMode(bool shown) {
    if (!_canvas) return;
    if (!shown) {
        _canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
        return;
    }
    const engine::Ptr<MergeHintCamera> hint = MergeHintCamera::Instance();
    _canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    // The hint camera may be absent, in which case the canvas is given no camera.
    _canvas->SetWorldCamera(hint ? hint->HintCamera() : nullptr);
}

engine::Ptr<engine::Transform> AItemTutorial::ModelOf(const engine::Ptr<BodyItem>& item) {
    if (!item) return nullptr;
    if (const auto model = item->ModelContainer()) return engine::Ptr<engine::Transform>(&model->transform());
    // An item without a model container still gives a usable position through its own transform.
    return engine::Ptr<engine::Transform>(&item->transform());
}

bool AItemTutorial::MakeGhost() {
    // The old ghost goes first, so a failed attempt leaves none behind, and ShowTutor then returns
    // early.
    _ghost.Drop();
    return _currentItem && _ghost.Make(*_currentItem, _alphaItemMaterial);
}

void AItemTutorial::AnchorHandOnGhost(bool rotate) {
    if (!_hand) return;
    engine::Transform* ghost = _ghost.transform();
    _hand->SetAnchor(ghost ? engine::Ptr<engine::Transform>(ghost) : nullptr, true, rotate);
    _hand->Show();
}

void AItemTutorial::StopDemo() {
    // Both stops are needed, since the loop passes back and forth between a tween and coroutines
    // and either one left running would start the next round.
    _ghost.KillTweens();
    StopAllCoroutines();
}

void AItemTutorial::ShowTutor(const engine::Ptr<engine::Transform>& target, float delay, float duration,
                              float fadeModelDelay, bool rotate, float repeatFadeDelay) {
    if (!_ghost || !target || !isActiveAndEnabled()) return;
    _ghost.KillTweens();
    if (const auto from = ModelOf(_currentItem)) _ghost.transform()->SetPosition(from->position());
    StartCoroutine(Demo(target, delay, duration, fadeModelDelay, rotate, repeatFadeDelay));
}

engine::Routine AItemTutorial::Demo(engine::Ptr<engine::Transform> target, float delay, float duration,
                                    float fadeModelDelay, bool rotate, float repeatFadeDelay) {
    co_await engine::WaitForSeconds(delay);
    // Checked again because the ghost or the target may have gone during the wait.
    if (!_ghost || !target) co_return;
    const engine::Ptr<HandTutorial> hand = _hand;
    // Runs beside the jump below and not before it; the hand is told to hide once the ghost has
    // faded in.
    StartCoroutine(ChangeModelAlpha(0, kGhostAlpha, kGhostFadeSeconds, fadeModelDelay, [hand] {
        if (hand) hand->Hide(kHandHideDelay);
    }));
    const engine::Ptr<AItemTutorial> self(this);
    engine::TweenJump(*_ghost.transform(), target->position(), 1, 1, duration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, target, delay, duration, rotate, fadeModelDelay, repeatFadeDelay] {
            // This can fire long after the demo began, so it tests that the tutorial is alive,
            // enabled and the item is not yet taken before starting another coroutine.
            if (!self || self->_itemTake || !self->isActiveAndEnabled()) return;
            self->StartCoroutine(self->ChangeModelAlpha(
                kGhostAlpha, 0, kGhostFadeSeconds, fadeModelDelay,
                [self, target, delay, duration, rotate, repeatFadeDelay] {
                    if (!self || self->_itemTake) return;
                    // The repeat delay is passed in place of the first fade delay. With 1 s and
                    // 0.2 s, both fades of the first round wait 1 s and those of later rounds wait
                    // 0.2 s.
                    self->ShowTutor(target, delay, duration, repeatFadeDelay, rotate, repeatFadeDelay);
                    self->AnchorHandOnGhost(rotate);
                }));
        });
}

engine::Routine AItemTutorial::ChangeModelAlpha(float from, float to, float duration, float startDelay,
                                                std::function<void()> callback) {
    if (startDelay > 0) co_await engine::WaitForSeconds(startDelay);
    float elapsed = 0;
    // A duration of 0 skips the loop, so there is no division by zero and the alpha goes straight
    // to its end value. From 0 to 0.5 over 0.4 s, an elapsed 0.1 s gives 0.125.
    while (elapsed < duration) {
        _ghost.SetAlpha(from + std::clamp(elapsed / duration, 0.0f, 1.0f) * (to - from));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // The last frame seldom lands exactly on the duration, so the end value is set outright before
    // the callback runs.
    _ghost.SetAlpha(to);
    if (callback) callback();
}

engine::Routine AItemTutorial::HideModelAlpha() {
    if (!_ghost) co_return;
    // Starts from the present alpha, so hiding in the middle of a fade does not jump: from 0.5,
    // half the time leaves 0.25.
    const float start = _ghost.Alpha();
    float elapsed = 0;
    while (elapsed < kGhostHideSeconds) {
        _ghost.SetAlpha(start + std::clamp(elapsed / kGhostHideSeconds, 0.0f, 1.0f) * (0 - start));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    _ghost.SetAlpha(0);
}

}  // namespace Gorvane::Merge
