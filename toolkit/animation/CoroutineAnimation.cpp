/*
 * Drives one transform and its extensions along a normalised time, as a small state machine
 * stepped from outside. Resume hands the animation to CoroutineAnimationsUpdater, which calls
 * OnStarted, then Tick on its passes, and OnStopped once it drops the entry. Pausing or stopping
 * only clears isPlaying; isInUpdatesSystem stays set until OnStopped, so a quick resume reuses the
 * existing entry.
 */
#include "toolkit/animation/CoroutineAnimation.h"

#include "engine/core/CallbackScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/core/Time.h"
#include "toolkit/animation/CoroutineAnimationsUpdater.h"

namespace Quarn::Animation {

// Captures the origin pose once, so it has to run before the first Tick moves the transform.
void CoroutineAnimation::TryInit() {
    if (isInited) return;
    targetTransform = engine::Ptr<engine::Transform>(&transform());
    CaptureOrigin(transform());
    extentions.CollectAndInit(gameObject());
    isInited = true;
}

void CoroutineAnimation::Play(float speed) {
    playbackSpeed = speed;
    Resume();
}

void CoroutineAnimation::Resume() {
    TryInit();
    // This also clears isPaused, so with resetOnPlay a paused animation starts over from 0 instead
    // of continuing.
    if (resetOnPlay) ResetAnim();
    isPlaying = false;
    isDirty = true;
    if (isInUpdatesSystem) {
        OnStarted();
        return;
    }
    // Set before AddListener, which ticks at once: a progress listener calling Resume would
    // otherwise add a second entry.
    isInUpdatesSystem = true;
    CoroutineAnimationsUpdater::Instance()->AddListener(*this);
}

void CoroutineAnimation::Pause() {
    if (!isPlaying) return;
    isPaused = true;
    isPlaying = false;
}

void CoroutineAnimation::ResetAnim() {
    TryInit();
    isPaused = false;
    currAnimationT = 0;
    isPlaying = false;
    // Nothing to restore unless it was resumed since the last reset.
    if (!isDirty) return;
    isDirty = false;
    if (!targetTransform) return;
    RestoreOrigin(*targetTransform);
    extentions.ForEach([](ICoAnimationExtention& e) { e.ResetState(); });
}

void CoroutineAnimation::OnStarted() {
    isPlaying = true;
    lastRealtimeUpdate = engine::Time::realtimeSinceStartup();
    // A resumed run keeps its time and its earlier relative start.
    if (isPaused) {
        isPaused = false;
        return;
    }
    if (animateType == AnimateType::Relative) CaptureRelativeStart(transform());
    currAnimationT = 0;
}

void CoroutineAnimation::OnStopped() {
    isPlaying = false;
    isInUpdatesSystem = false;
    // Halted before the end, so no end event.
    if (currAnimationT < 1) return;
    // An end listener may destroy this animation at once: its memory lasts the scope, its work ends.
    const engine::CallbackScope scope;
    const engine::ObjectHandle self = handle();
    OnAnimationEnd.Invoke();
    if (engine::detail::Resolve(self) && disableOnEnd) gameObject().SetActive(false);
}

void CoroutineAnimation::Tick() {
    currAnimationT += CurveTimeStep(updateMethod, duration, playbackSpeed, lastRealtimeUpdate);
    const float t = currAnimationT;
    extentions.ForEach([t](ICoAnimationExtention& e) { e.SetTime(t); });
    // A component whose target is gone (mid-destruction) only keeps its clock.
    if (targetTransform) ApplyAt(*targetTransform, t);
    const engine::CallbackScope scope;
    const engine::ObjectHandle self = handle();
    OnProgressEvent.Invoke(currAnimationT);
    if (!engine::detail::Resolve(self)) return;
    // Rewinding keeps the updater from seeing a finished run; overshoot is dropped, so 1.05
    // becomes 0, not 0.05.
    if (currAnimationT >= 1 && isLoop) currAnimationT = 0;
}

void CoroutineAnimation::OnEnable() {
    if (isPaused) {
        Resume();
    } else if (playOnEnable) {
        playbackSpeed = 1;
        Resume();
    }
}

// Only a running animation is marked paused, so OnEnable does not resume one that was stopped or
// had finished.
void CoroutineAnimation::OnDisable() {
    if (!isPlaying) return;
    isPaused = true;
    isPlaying = false;
}

}  // namespace Quarn::Animation
