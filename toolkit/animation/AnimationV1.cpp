#include "toolkit/animation/AnimationV1.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace Quarn::AnimationV1 {

void CoroutineImageAnimationExtention::Init() {
    image = GetComponent<engine::Image>();
}
void CoroutineImageAnimationExtention::SetTime(float t) {
    if (image) image->SetColor(gradient.Evaluate(t));
}

void CoroutineSpriteAnimationExtention::Init() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
}
void CoroutineSpriteAnimationExtention::SetTime(float t) {
    if (spriteRenderer) spriteRenderer->SetColor(gradient.Evaluate(t));
}

}  // namespace Quarn::AnimationV1
