#include "toolkit/animation/CoroutineAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/core/Time.h"
#include "toolkit/animation/CoroutineAnimationsUpdater.h"

namespace Quarn::Animation {

void CoroutineAnimation::TryInit() {
    if (isInited) return;
    targetTransform = engine::Ptr<engine::Transform>(&transform());
    originPos = ReadPosition();
    originRot = ReadRotation();
    originScale = transform().localScale();
    extentionAnims.clear();
    for (const auto& c : gameObject().components())
        if (auto* ext = dynamic_cast<ICoAnimationExtention*>(c.get())) extentionAnims.push_back({c->handle(), ext});
    ForEachExtention([](ICoAnimationExtention& e) { e.Init(); });
    isInited = true;
}

template <class F>
void CoroutineAnimation::ForEachExtention(F&& f) {
    for (const Extention& e : extentionAnims)
        if (engine::detail::Resolve(e.handle)) f(*e.raw);
}

engine::Vector3 CoroutineAnimation::ReadPosition() const {
    return spaceType == AnimateSpaceType::World ? transform().position() : transform().localPosition();
}
engine::Vector3 CoroutineAnimation::ReadRotation() const {
    return spaceType == AnimateSpaceType::World ? transform().eulerAngles() : transform().localEulerAngles();
}
void CoroutineAnimation::WritePosition(const engine::Vector3& p) {
    if (spaceType == AnimateSpaceType::World)
        targetTransform->SetPosition(p);
    else
        targetTransform->SetLocalPosition(p);
}
void CoroutineAnimation::WriteRotation(const engine::Vector3& e) {
    if (spaceType == AnimateSpaceType::World)
        targetTransform->SetEulerAngles(e);
    else
        targetTransform->SetLocalEulerAngles(e);
}

void CoroutineAnimation::Play(float speed) {
    playbackSpeed = speed;
    Resume();
}

void CoroutineAnimation::Resume() {
    TryInit();
    if (resetOnPlay) ResetAnim();
    isPlaying = false;
    isDirty = true;
    if (isInUpdatesSystem) {
        OnStarted();
        return;
    }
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
    if (!isDirty) return;
    isDirty = false;
    if (!targetTransform) return;
    if (animatePosition) WritePosition(originPos);
    if (animateRotation) WriteRotation(originRot);
    if (animateScale) targetTransform->SetLocalScale(originScale);
    ForEachExtention([](ICoAnimationExtention& e) { e.ResetState(); });
}

void CoroutineAnimation::OnStarted() {
    isPlaying = true;
    lastRealtimeUpdate = engine::Time::realtimeSinceStartup();
    if (isPaused) {
        isPaused = false;
        return;
    }
    if (animateType == AnimateType::Relative) {
        startRelativePos = ReadPosition();
        startRelativeRot = ReadRotation();
        startRelativeScale = transform().localScale();
    }
    currAnimationT = 0;
}

void CoroutineAnimation::OnStopped() {
    isPlaying = false;
    isInUpdatesSystem = false;
    if (currAnimationT < 1) return;
    OnAnimationEnd.Invoke();
    if (disableOnEnd) gameObject().SetActive(false);
}

float CoroutineAnimation::StepDelta() {
    switch (updateMethod) {
        case Animation::UpdateMethod::Frame:
        case Animation::UpdateMethod::LateFrame:
            return engine::Time::deltaTime();
        case Animation::UpdateMethod::FixedStep:
            return engine::Time::fixedDeltaTime();
        case Animation::UpdateMethod::RealtimeFrame: {
            const double now = engine::Time::realtimeSinceStartup();
            const auto delta = static_cast<float>(now - lastRealtimeUpdate);
            lastRealtimeUpdate = now;
            return delta;
        }
    }
    return 0;
}

void CoroutineAnimation::Tick() {
    float step = StepDelta() / (duration * playbackSpeed);
    if (!std::isfinite(step)) step = 0;
    currAnimationT += step;
    const float t = currAnimationT;
    ForEachExtention([t](ICoAnimationExtention& e) { e.SetTime(t); });
    // A component whose target is gone (mid-destruction) only keeps its clock.
    if (targetTransform) {
        if (animateType == AnimateType::Override)
            ApplyOverride(t);
        else if (animateType == AnimateType::Relative)
            ApplyRelative(t);
    }
    OnProgressEvent.Invoke(currAnimationT);
    if (currAnimationT >= 1 && isLoop) currAnimationT = 0;
}

void CoroutineAnimation::ApplyOverride(float t) {
    if (animatePosition) WritePosition(positionCurves.Evaluate(ReadPosition(), t));
    if (animateRotation) WriteRotation(rotationCurves.Evaluate(ReadRotation(), t));
    if (animateScale) targetTransform->SetLocalScale(scaleCurves.Evaluate(transform().localScale(), t));
}

void CoroutineAnimation::ApplyRelative(float t) {
    if (animatePosition) WritePosition(startRelativePos + positionCurves.Evaluate(t));
    if (animateRotation) WriteRotation(startRelativeRot + rotationCurves.Evaluate(t));
    if (animateScale) {
        if (relativeScaleOpMode == ScaleOpMode::Multiply)
            targetTransform->SetLocalScale(startRelativeScale * scaleCurves.EvaluateForMultiply(t));
        else
            targetTransform->SetLocalScale(startRelativeScale + scaleCurves.Evaluate(t));
    }
}

void CoroutineAnimation::OnEnable() {
    if (isPaused) {
        Resume();
    } else if (playOnEnable) {
        playbackSpeed = 1;
        Resume();
    }
}

void CoroutineAnimation::OnDisable() {
    if (!isPlaying) return;
    isPaused = true;
    isPlaying = false;
}

}  // namespace Quarn::Animation
