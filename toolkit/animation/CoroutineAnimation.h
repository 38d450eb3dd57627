#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "toolkit/animation/AnimateCurves.h"
#include "toolkit/animation/AnimationEnums.h"
#include "toolkit/animation/CoAnimationExtentions.h"
#include "toolkit/animation/ICoroutineAnimation.h"
#include "toolkit/animation/TransformCurveTracks.h"

namespace Quarn::Animation {

// Animates its own transform (position, Euler rotation, local scale) along per-axis curves over a
// normalised time that runs 0..1 in `duration`. It does not step itself: while playing it sits in
// the central updater's list of its phase.
class CoroutineAnimation : public engine::Behaviour, public ICoroutineAnimation, public TransformCurveTracks {
public:
    // Speed stretches the run: speed 2 takes twice the duration; 0 holds it still.
    void Play(float playbackSpeed);
    void Resume();
    void Pause();
    // Halts at the current pose; no end event. The updater drops it on its next pass.
    void Stop() { isPlaying = false; }
    void ResetAnim();

    float Duration() const { return duration; }
    Animation::UpdateMethod UpdateMethod() const override { return updateMethod; }
    bool IsPlaying() const override { return isPlaying; }
    float CurrAnimationTime() const override { return currAnimationT; }
    bool IsPaused() const { return isPaused; }
    bool IsInUpdatesSystem() const { return isInUpdatesSystem; }
    float PlaybackSpeed() const { return playbackSpeed; }
    void SetPlaybackSpeed(float speed) { playbackSpeed = speed; }

    void OnStarted() override;
    void OnStopped() override;
    void Tick() override;
    const engine::Object* AnimObject() const override { return this; }

    engine::Event<> OnAnimationEnd;
    engine::Event<float> OnProgressEvent;

    void Awake() override { TryInit(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { isPlaying = false; }

    template <class V>
    void Fields(V& v) {
        v("isLoop", isLoop);
        v("playOnEnable", playOnEnable);
        v("resetOnPlay", resetOnPlay);
        v("disableOnEnd", disableOnEnd);
        v("duration", duration);
        v("updateMethod", updateMethod);
        TrackFields(v);
    }

    bool isLoop = false;
    bool playOnEnable = false;
    bool resetOnPlay = true;
    bool disableOnEnd = false;
    float duration = 1;
    Animation::UpdateMethod updateMethod = Animation::UpdateMethod::Frame;
    // The space, type and curve fields live in TransformCurveTracks.

private:
    void TryInit();

    bool isPaused = false;
    float currAnimationT = 0;
    float playbackSpeed = 0;
    double lastRealtimeUpdate = 0;
    engine::Ptr<engine::Transform> targetTransform;
    CoAnimationExtentions extentions;
    bool isInited = false;
    bool isPlaying = false;
    bool isDirty = false;
    bool isInUpdatesSystem = false;
};

}  // namespace Quarn::Animation
