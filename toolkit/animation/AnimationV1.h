#pragma once
// The first generation of the curve-animation data: the same curves and enumerations, and image and
// sprite extensions under an extension interface of their own, which no animation collects. Kept so
// objects authored with them still load.
#include "engine/anim/Gradient.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "toolkit/animation/AnimateCurves.h"
#include "toolkit/animation/AnimationEnums.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace Quarn::AnimationV1 {

using AnimateCurves = Animation::AnimateCurves;
using UpdateMethod = Animation::UpdateMethod;
using AnimateSpaceType = Animation::AnimateSpaceType;
using AnimateType = Animation::AnimateType;
using ScaleOpMode = Animation::ScaleOpMode;
using OnDisableStates = Animation::OnDisableStates;

class ICoAnimationExtention {
public:
    virtual ~ICoAnimationExtention() = default;
    virtual void Init() = 0;
    virtual void SetTime(float t) = 0;
    virtual void ResetState() = 0;
};

// Keeps no start colour: its reset is the gradient's start.
class CoroutineImageAnimationExtention : public engine::Behaviour, public ICoAnimationExtention {
public:
    void Init() override;
    void SetTime(float t) override;
    void ResetState() override { SetTime(0); }
    template <class V>
    void Fields(V& v) {
        v("gradient", gradient);
    }
    engine::Gradient gradient;

private:
    engine::Ptr<engine::Image> image;
};

class CoroutineSpriteAnimationExtention : public engine::Behaviour, public ICoAnimationExtention {
public:
    void Init() override;
    void SetTime(float t) override;
    void ResetState() override { SetTime(0); }
    template <class V>
    void Fields(V& v) {
        v("gradient", gradient);
    }
    engine::Gradient gradient;

private:
    engine::Ptr<engine::SpriteRenderer> spriteRenderer;
};

}  // namespace Quarn::AnimationV1
