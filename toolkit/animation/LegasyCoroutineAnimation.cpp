/*
 * Animates a transform along its curves from a routine that the component runs on itself. Resume
 * stops any earlier routine before it starts Run, which moves the normalised time on, passes it to
 * the extensions and the transform, then waits for the next pass of the chosen phase. Pause and
 * OnEnable share isPaused, so a run cut short by disabling is started again on enabling.
 */
#include "toolkit/animation/LegasyCoroutineAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "toolkit/utils/Yielders.h"

namespace Quarn::Animation::Legasy {

void CoroutineAnimation::TryInit() {
    if (isInited) return;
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
    // With resetOnPlay this clears isPaused, so a paused run starts over from 0; without it
    // BeginRun finds the flag and keeps the time reached.
    if (resetOnPlay) ResetAnim();
    StopAllCoroutines();
    StartCoroutine(Run());
}

void CoroutineAnimation::Pause() {
    // Must be tested before isPlaying is cleared below, or OnEnable would have nothing to resume.
    if (isPlaying) isPaused = true;
    StopAllCoroutines();
    isPlaying = false;
}

void CoroutineAnimation::Stop() {
    StopAllCoroutines();
    isPlaying = false;
}

void CoroutineAnimation::ResetAnim() {
    TryInit();
    isPaused = false;
    currAnimationT = 0;
    RestoreOrigin(transform());
    extentions.ForEach([](ICoAnimationExtention& e) { e.ResetState(); });
}

void CoroutineAnimation::OnEnable() {
    if (isPaused) {
        Resume();
    } else if (playOnEnable) {
        playbackSpeed = 1;
        Resume();
    }
}

void CoroutineAnimation::BeginRun() {
    if (isPaused) {
        isPaused = false;
        return;
    }
    // Taken again for each loop, so relative loops add up: from x = 5 with a curve ending at +2,
    // the second loop starts near 7.
    if (animateType == AnimateType::Relative) CaptureRelativeStart(transform());
    currAnimationT = 0;
}

void CoroutineAnimation::StepOnce() {
    currAnimationT += CurveTimeStep(updateMethod, duration, playbackSpeed, lastRealtimeUpdate);
    const float t = currAnimationT;
    extentions.ForEach([t](ICoAnimationExtention& e) { e.SetTime(t); });
    ApplyAt(transform(), t);
}

engine::Routine CoroutineAnimation::Run() {
    isPlaying = true;
    // Keeps the time before this run out of its first realtime step.
    lastRealtimeUpdate = engine::Time::realtimeSinceStartup();
    BeginRun();
    while (true) {
        // The time is not clamped: from 0.95 a step of 0.1 applies 1.05, and only then does the
        // loop end.
        while (currAnimationT <= 1) {
            StepOnce();
            if (updateMethod == UpdateMethod::LateFrame)
                co_await Utils::Yielders::EndOfFrame;
            else if (updateMethod == UpdateMethod::FixedStep)
                co_await Utils::Yielders::FixedStep;
            else
                co_await engine::NextFrame{};
        }
        if (!isLoop) break;
        BeginRun();
    }
    isPlaying = false;
}

}  // namespace Quarn::Animation::Legasy
