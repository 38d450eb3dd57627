/*
 * Places, fades and pulses one hand image for the tutorials. Hide raises _hide until its fade-out
 * ends, and the routines behind Show, Scaling and SetPoint wait for that frame by frame, so a
 * caller may hide the hand and ask for its next appearance right away. Fades run on the image and
 * the pulse on its transform, so either can be killed alone.
 */
#include "game/lobby/tutorials/HandTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/services/Services.h"

namespace Gorvane::Merge {

void HandTutorial::OnEnable() {
    Services::OnShowMergeScreen += engine::Delegate<void(bool)>(this, &HandTutorial::OnShowMergeScreen);
}

void HandTutorial::OnDisable() {
    Services::OnShowMergeScreen -= engine::Delegate<void(bool)>(this, &HandTutorial::OnShowMergeScreen);
    // Cleared so that a Show after the next enable does not wait on an old fade-out or take an old
    // fade-in for a running one.
    _hide = false;
    _handIsShow = false;
}

void HandTutorial::LateUpdate() {
    if (_look) Follow();
}

void HandTutorial::Follow() {
    const engine::Ptr<engine::Camera> camera = engine::Camera::main();
    if (!_hand || !_target || !camera) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(_target->position());
    _hand->transform().SetPosition({screen.x, screen.y, 0});
}

void HandTutorial::SetAnchor(const engine::Ptr<engine::Transform>& anchor, bool look, bool /*rotate*/) {
    // Set even for a null anchor; until the first call, OnShowMergeScreen leaves the hand alone.
    _isTutor = true;
    _target = anchor;
    _look = look;
    if (!_hand || !anchor) return;
    // A followed anchor is a world object: the hand takes its screen point from the first frame.
    if (look)
        Follow();
    else
        _hand->transform().SetPosition(anchor->position());
}

void HandTutorial::Show() {
    if (_mergeSceneShow || !isActiveAndEnabled()) return;
    StartCoroutine(FadeIn());
}

engine::Routine HandTutorial::FadeIn() {
    while (_hide)
        co_await engine::NextFrame{};
    // _handIsShow is true only while the fade-in runs, so a second Show in that time adds no
    // second tween.
    if (_handIsShow || !_hand) co_return;
    _handIsShow = true;
    const engine::Ptr<HandTutorial> self(this);
    engine::TweenFade(*_hand, 1, kFadeSeconds).OnComplete([self] {
        if (self) self->_handIsShow = false;
    });
}

void HandTutorial::Hide(float delay) {
    if (_mergeSceneShow || !_hand) return;
    // Raised before the delay starts: Hide(0.75) holds back a following Show for 0.75 + 0.3 = 1.05
    // seconds.
    _hide = true;
    engine::KillTweens(*_hand);
    // A killed fade-in may never reach its callback, so its flag is cleared here or later Shows
    // would be refused.
    _handIsShow = false;
    const engine::Ptr<HandTutorial> self(this);
    engine::TweenFade(*_hand, 0, kFadeSeconds).SetDelay(delay).OnComplete([self] {
        if (!self || !self->_hand) return;
        engine::KillTweens(*self->_hand);
        // The old pulse ends before _hide is cleared, so a waiting Scaling starts its new pulse
        // afterwards and does not lose it.
        engine::KillTweens(self->_hand->transform());
        self->_hide = false;
    });
}

void HandTutorial::Scaling() {
    if (isActiveAndEnabled()) StartCoroutine(WaitScaling());
}

engine::Routine HandTutorial::WaitScaling() {
    while (_hide)
        co_await engine::NextFrame{};
    if (!_hand) co_return;
    engine::Transform& t = _hand->transform();
    // Calling Scaling again replaces the pulse. One round goes to 0.7 and back to 1 in 0.35 + 0.35
    // = 0.7 seconds.
    engine::KillTweens(t);
    engine::Tweens::Sequence()
        .SetTarget(t)
        .Append(engine::TweenScale(t, kPulseScale, kPulseSeconds))
        .Append(engine::TweenScale(t, 1.0f, kPulseSeconds))
        .SetLoops(-1);
}

void HandTutorial::SetPoint(const engine::Vector3& point) {
    if (isActiveAndEnabled()) StartCoroutine(MoveTo(point));
}

// The point is taken by value because the routine can outlive the caller's variable while it
// waits.
engine::Routine HandTutorial::MoveTo(engine::Vector3 point) {
    while (_hide)
        co_await engine::NextFrame{};
    if (_hand) _hand->transform().SetPosition(point);
}

void HandTutorial::OnShowMergeScreen(bool shown) {
    if (!_isTutor) return;
    if (shown) {
        // Hide must run before _mergeSceneShow is set, since it returns early once it is. For the
        // same reason the flag is cleared before Show below.
        Hide(0);
    } else if (!_ignore) {
        _mergeSceneShow = false;
        Show();
    }
    _mergeSceneShow = shown;
}

}  // namespace Gorvane::Merge
