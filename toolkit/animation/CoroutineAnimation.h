#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "toolkit/animation/AnimateCurves.h"
#include "toolkit/animation/AnimationEnums.h"
#include "toolkit/animation/ICoroutineAnimation.h"

namespace Quarn::Animation {

// Animates its own transform (position, Euler rotation, local scale) along per-axis curves over a
// normalised time that runs 0..1 in `duration`. It does not step itself: while playing it sits in
// the central updater's list of its phase.
class CoroutineAnimation : public engine::Behaviour, public ICoroutineAnimation {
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
        v("spaceType", spaceType);
        v("animateType", animateType);
        v("relativeScaleOpMode", relativeScaleOpMode);
        v("animatePosition", animatePosition);
        v("positionCurves", positionCurves);
        v("animateRotation", animateRotation);
        v("rotationCurves", rotationCurves);
        v("animateScale", animateScale);
        v("scaleCurves", scaleCurves);
    }

    bool isLoop = false;
    bool playOnEnable = false;
    bool resetOnPlay = true;
    bool disableOnEnd = false;
    float duration = 1;
    Animation::UpdateMethod updateMethod = Animation::UpdateMethod::Frame;
    AnimateSpaceType spaceType = AnimateSpaceType::Local;
    AnimateType animateType = AnimateType::Override;
    ScaleOpMode relativeScaleOpMode = ScaleOpMode::Plus;
    bool animatePosition = false;
    AnimateCurves positionCurves;
    bool animateRotation = false;
    AnimateCurves rotationCurves;
    bool animateScale = false;
    AnimateCurves scaleCurves;

private:
    struct Extention {
        engine::ObjectHandle handle;
        ICoAnimationExtention* raw = nullptr;
    };

    void TryInit();
    float StepDelta();
    engine::Vector3 ReadPosition() const;
    engine::Vector3 ReadRotation() const;
    void WritePosition(const engine::Vector3& p);
    void WriteRotation(const engine::Vector3& e);
    void ApplyOverride(float t);
    void ApplyRelative(float t);
    template <class F>
    void ForEachExtention(F&& f);

    bool isPaused = false;
    float currAnimationT = 0;
    float playbackSpeed = 0;
    double lastRealtimeUpdate = 0;
    engine::Vector3 originPos{}, originRot{}, originScale{1, 1, 1};
    engine::Vector3 startRelativePos{}, startRelativeRot{}, startRelativeScale{1, 1, 1};
    engine::Ptr<engine::Transform> targetTransform;
    std::vector<Extention> extentionAnims;
    bool isInited = false;
    bool isPlaying = false;
    bool isDirty = false;
    bool isInUpdatesSystem = false;
};

}  // namespace Quarn::Animation
