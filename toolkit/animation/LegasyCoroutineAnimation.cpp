#include "toolkit/animation/LegasyCoroutineAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "toolkit/utils/Yielders.h"

namespace Quarn::Animation::Legasy {

void CoroutineAnimation::TryInit() {
    if (isInited) return;
    originPos = ReadPosition();
    originRot = ReadRotation();
    originScale = transform().localScale();
    for (const auto& c : gameObject().components())
        if (auto* ext = dynamic_cast<ICoAnimationExtention*>(c.get()))
            extentionAnims.push_back({c->handle(), ext});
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
        transform().SetPosition(p);
    else
        transform().SetLocalPosition(p);
}
void CoroutineAnimation::WriteRotation(const engine::Vector3& e) {
    if (spaceType == AnimateSpaceType::World)
        transform().SetEulerAngles(e);
    else
        transform().SetLocalEulerAngles(e);
}

void CoroutineAnimation::Play(float speed) {
    playbackSpeed = speed;
    Resume();
}

void CoroutineAnimation::Resume() {
    TryInit();
    if (resetOnPlay) ResetAnim();
    StopAllCoroutines();
    StartCoroutine(Run());
}

void CoroutineAnimation::Pause() {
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
    if (animatePosition) WritePosition(originPos);
    if (animateRotation) WriteRotation(originRot);
    if (animateScale) transform().SetLocalScale(originScale);
    ForEachExtention([](ICoAnimationExtention& e) { e.ResetState(); });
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
    if (animateType == AnimateType::Relative) {
        startRelativePos = ReadPosition();
        startRelativeRot = ReadRotation();
        startRelativeScale = transform().localScale();
    }
    currAnimationT = 0;
}

void CoroutineAnimation::StepOnce() {
    float delta = 0;
    switch (updateMethod) {
        case UpdateMethod::Frame:
        case UpdateMethod::LateFrame:
            delta = engine::Time::deltaTime();
            break;
        case UpdateMethod::FixedStep:
            delta = engine::Time::fixedDeltaTime();
            break;
        case UpdateMethod::RealtimeFrame: {
            const double now = engine::Time::realtimeSinceStartup();
            delta = static_cast<float>(now - lastRealtimeUpdate);
            lastRealtimeUpdate = now;
            break;
        }
    }
    float step = delta / (duration * playbackSpeed);
    if (!std::isfinite(step)) step = 0;
    currAnimationT += step;
    const float t = currAnimationT;
    ForEachExtention([t](ICoAnimationExtention& e) { e.SetTime(t); });
    if (animateType == AnimateType::Override) {
        if (animatePosition) WritePosition(positionCurves.Evaluate(ReadPosition(), t));
        if (animateRotation) WriteRotation(rotationCurves.Evaluate(ReadRotation(), t));
        if (animateScale) transform().SetLocalScale(scaleCurves.Evaluate(transform().localScale(), t));
    } else if (animateType == AnimateType::Relative) {
        if (animatePosition) WritePosition(startRelativePos + positionCurves.Evaluate(t));
        if (animateRotation) WriteRotation(startRelativeRot + rotationCurves.Evaluate(t));
        if (animateScale) {
            transform().SetLocalScale(relativeScaleOpMode == ScaleOpMode::Multiply
                                          ? startRelativeScale * scaleCurves.EvaluateForMultiply(t)
                                          : startRelativeScale + scaleCurves.Evaluate(t));
        }
    }
}

engine::Routine CoroutineAnimation::Run() {
    isPlaying = true;
    lastRealtimeUpdate = engine::Time::realtimeSinceStartup();
    BeginRun();
    while (true) {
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
