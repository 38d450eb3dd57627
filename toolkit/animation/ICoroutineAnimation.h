#pragma once
#include "toolkit/animation/AnimationEnums.h"

namespace engine {
class Object;
}  // namespace engine

namespace Quarn::Animation {

// The updater's view of an animation. Only the updater and the animation itself call the last three.
class ICoroutineAnimation {
public:
    virtual ~ICoroutineAnimation() = default;
    virtual bool IsPlaying() const = 0;
    virtual float CurrAnimationTime() const = 0;
    virtual Animation::UpdateMethod UpdateMethod() const = 0;
    virtual void OnStarted() = 0;
    virtual void OnStopped() = 0;
    virtual void Tick() = 0;
    // The engine object behind it, so the updater can tell a destroyed entry.
    virtual const engine::Object* AnimObject() const = 0;
};

// A component on the animated object that follows the same normalised time.
class ICoAnimationExtention {
public:
    virtual ~ICoAnimationExtention() = default;
    virtual void Init() = 0;
    virtual void SetTime(float t) = 0;
    virtual void ResetState() = 0;
};

}  // namespace Quarn::Animation
