/*
 * Older image and sprite extensions that tint a renderer along a gradient. Init looks up the
 * renderer on the same object and must run before SetTime, which passes it to TintAlong with the
 * gradient.
 */
#include "toolkit/animation/AnimationV1.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "toolkit/animation/GradientTint.h"

namespace Quarn::AnimationV1 {

using Animation::TintAlong;

void CoroutineImageAnimationExtention::Init() {
    image = GetComponent<engine::Image>();
}
void CoroutineImageAnimationExtention::SetTime(float t) {
    TintAlong(image, gradient, t);
}

void CoroutineSpriteAnimationExtention::Init() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
}
void CoroutineSpriteAnimationExtention::SetTime(float t) {
    TintAlong(spriteRenderer, gradient, t);
}

}  // namespace Quarn::AnimationV1
