/*
 * Frames a place in the lobby with a blackout, a hole and a pointing hand, driven from outside
 * through TutorialHooks. OnEnable resets the overlay, reads the stored step and fills the hooks,
 * which look up the current instance on each call. The framing calls turn a world position into a
 * screen point for the hole, then move the hand to its anchor and store the step. Setting _disable
 * turns all of the hooked actions into no-ops.
 */
#include "game/lobby/tutorials/GridsTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/lobby/TutorialHooks.h"
#include "game/services/Services.h"

namespace Gorvane::Merge {

namespace {
// These numbers are written to PlayerPrefs, so changing one would give steps already saved another
// meaning.
constexpr int kStarted = 1;
constexpr int kSwitcherFramed = 2;
constexpr int kContinued = 3;
constexpr int kCellFramed = 4;
}  // namespace

// The latest object to wake becomes the instance. OnDisable and OnDestroy compare against it, so
// an older object going away does not clear what belongs to a newer one.
void GridsTutorial::Awake() {
    _instance = engine::Ptr<GridsTutorial>(this);
}

void GridsTutorial::OnEnable() {
    // Both images start clear, so the first FadeIn has something to fade from.
    if (_blackout) _blackout->SetAlpha(0);
    if (_hand) _hand->SetAlpha(0);
    if (_tutorialScreen) _tutorialScreen->SetActive(false);
    _tutorialStep = engine::PlayerPrefs::GetInt(kStepKey, 0);
    FillHooks();
}

void GridsTutorial::Start() {
    // Until this is set the isReady hook answers false, even though the hooks are filled in
    // OnEnable.
    _init = true;
}

void GridsTutorial::OnDisable() {
    if (_instance.get() == this) TutorialHooks::Instance().grids = {};
}

void GridsTutorial::OnDestroy() {
    if (_instance.get() == this) _instance = nullptr;
}

// The lambdas capture nothing and ask Instance() when called, so a hook used after the object is
// gone does nothing, and isReady answers false.
void GridsTutorial::FillHooks() {
    TutorialHooks::Grids& hooks = TutorialHooks::Instance().grids;
    hooks.isReady = [] {
        const engine::Ptr<GridsTutorial> t = Instance();
        return t && t->Init();
    };
    hooks.showTutorial = [] {
        if (const auto t = Instance()) t->ShowTutorial();
    };
    hooks.setSwitcherPosition = [](const engine::Vector3& p) {
        if (const auto t = Instance()) t->SetSwitcherPosition(p);
    };
    hooks.hide = [] {
        if (const auto t = Instance()) t->Hide();
    };
    hooks.continueTutor = [] {
        if (const auto t = Instance()) t->ContinueTutor();
    };
    hooks.setCellPosition = [](const engine::Vector3& p) {
        if (const auto t = Instance()) t->SetCellPosition(p);
    };
}

void GridsTutorial::StoreStep(int step) {
    _tutorialStep = step;
    engine::PlayerPrefs::SetInt(kStepKey, step);
}

void GridsTutorial::ShowTutorial() {
    if (_disable) return;
    // The member is set before the service calls, so handlers that ask for the step already see
    // the new one; it is stored only afterwards.
    _tutorialStep = kStarted;
    _isShow = true;
    // Handlers of the two calls below may destroy this object. The pointer is tested afterwards so
    // that StoreStep does not run on a dead one.
    const engine::Ptr<GridsTutorial> self(this);
    Services::CallOnMergeDisable(true);
    Services::CallOnDisableMergeButtons(true);
    if (self) StoreStep(kStarted);
}

void GridsTutorial::SetSwitcherPosition(const engine::Vector3& worldPosition) {
    if (_disable) return;
    if (_tutorialScreen) _tutorialScreen->SetActive(true);
    PlaceHole(worldPosition);
    if (_hole)
        if (const auto rect = _hole->GetComponent<engine::RectTransform>())
            engine::TweenSizeDelta(*rect, _switcherDeltaScales, kFrameSeconds);
    // Comes after PlaceHole, so an anchor that moves with the hole is read at its new place.
    HandToAnchor();
    if (_hand) {
        engine::Transform& t = _hand->transform();
        // The pulse loops without end, so an earlier one is killed first or two would fight over
        // the scale. One round goes to 1.2 and then 0.85, taking 0.3 + 0.3 = 0.6 seconds.
        engine::KillTweens(t);
        engine::Tweens::Sequence()
            .SetTarget(t)
            .Append(engine::TweenScale(t, kPulseUp, kPulseSeconds).SetEase(engine::Ease::Linear))
            .Append(engine::TweenScale(t, kPulseDown, kPulseSeconds).SetEase(engine::Ease::Linear))
            .SetLoops(-1);
    }
    FadeIn();
    StoreStep(kSwitcherFramed);
}

// Only the two images fade; the stored step and _isShow stay, so ContinueTutor can bring the
// overlay back.
void GridsTutorial::Hide() {
    if (_disable) return;
    // A fade-in still running would win over the fade-out.
    if (_blackout) {
        engine::KillTweens(*_blackout);
        engine::TweenFade(*_blackout, 0, kHideSeconds);
    }
    if (_hand) {
        engine::KillTweens(*_hand);
        engine::TweenFade(*_hand, 0, kHideSeconds);
    }
}

void GridsTutorial::SetCellPosition(const engine::Vector3& worldPosition) {
    if (_disable) return;
    if (_hole)
        if (const auto rect = _hole->GetComponent<engine::RectTransform>()) {
            // The cell frame takes its size at once instead of over half a second, and tweens on
            // the hole's transform are ended first so they do not go on changing it.
            engine::KillTweens(rect->transform());
            rect->SetSizeDelta(_cellDeltaScales);
        }
    PlaceHole(worldPosition);
    HandToAnchor();
    StoreStep(kCellFramed);
}

void GridsTutorial::ContinueTutor() {
    // _isShow is set only by ShowTutorial, so a step stored by an earlier run is not enough to
    // bring the overlay back.
    if (_disable || !_isShow) return;
    _tutorialStep = kContinued;
    FadeIn();
    const engine::Ptr<GridsTutorial> self(this);
    Services::CallOnMergeDisable(true);
    Services::CallOnDisableMergeButtons(true);
    if (self) StoreStep(kContinued);
}

void GridsTutorial::FadeIn() const {
    if (_blackout) {
        // A fade-out from Hide may still be running and would pull against this fade.
        engine::KillTweens(*_blackout);
        engine::TweenFade(*_blackout, kBlackoutAlpha, kFrameSeconds);
    }
    if (_hand) {
        // The hand's image only: its pulse runs on its transform.
        engine::KillTweens(*_hand);
        engine::TweenFade(*_hand, 1, kFrameSeconds);
    }
}

void GridsTutorial::HandToAnchor() const {
    if (_hand && _handAnchore) _hand->transform().SetPosition(_handAnchore->position());
}

void GridsTutorial::PlaceHole(const engine::Vector3& worldPosition) const {
    const engine::Ptr<engine::Camera> camera = engine::Camera::main();
    // Without a main camera the hole stays where it was.
    if (!_hole || !camera) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
    // The depth in z is dropped, and x and y are used as a position directly, which relies on a
    // canvas laid out in screen pixels.
    _hole->transform().SetPosition({screen.x, screen.y, 0});
}

}  // namespace Gorvane::Merge
