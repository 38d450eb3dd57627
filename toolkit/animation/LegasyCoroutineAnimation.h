#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "toolkit/animation/AnimateCurves.h"
#include "toolkit/animation/AnimationEnums.h"
#include "toolkit/animation/CoAnimationExtentions.h"
#include "toolkit/animation/TransformCurveTracks.h"

namespace Quarn::Animation::Legasy {

// The older curve animation that steps itself with a routine of its own instead of the central
// updater. No events, no deactivation at the end; kept for objects authored with it.
class CoroutineAnimation : public engine::Behaviour, public TransformCurveTracks {
public:
    void Play(float speed);
    void Resume();
    void Pause();
    void Stop();
    // Always restores the origin pose of the enabled channels and resets the extensions.
    void ResetAnim();

    bool IsPlaying() const { return isPlaying; }
    float CurrAnimationTime() const { return currAnimationT; }

    void Awake() override { TryInit(); }
    void OnEnable() override;
    void OnDisable() override { Pause(); }
    void OnDestroy() override { Stop(); }

    template <class V>
    void Fields(V& v) {
        v("isLoop", isLoop);
        v("playOnEnable", playOnEnable);
        v("resetOnPlay", resetOnPlay);
        v("duration", duration);
        v("updateMethod", updateMethod);
        TrackFields(v);
    }

    bool isLoop = false;
    bool playOnEnable = false;
    bool resetOnPlay = true;
    float duration = 1;
    UpdateMethod updateMethod = UpdateMethod::Frame;
    // The space, type and curve fields live in TransformCurveTracks.

private:
    void TryInit();
    void BeginRun();
    void StepOnce();
    engine::Routine Run();

    bool isPaused = false;
    bool isPlaying = false;
    bool isInited = false;
    float currAnimationT = 0;
    float playbackSpeed = 0;
    double lastRealtimeUpdate = 0;
    CoAnimationExtentions extentions;
};

}  // namespace Quarn::Animation::Legasy
