/*
 * Extensions that colour an image, a sprite or a text label in step with an animation's time. Init
 * caches the target component and must precede the other calls; SetTime then applies the gradient.
 * On reset, image and text return to the colour read in Init, while the sprite goes to its
 * gradient's start.
 */
#include "toolkit/animation/CoroutineAnimationExtentions.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Graphic.h"
#include "toolkit/animation/GradientTint.h"

namespace Quarn::Animation {

void CoroutineImageAnimationExtention::Init() {
    image = GetComponent<engine::Image>();
    if (image) startColor = image->color();
}
void CoroutineImageAnimationExtention::SetTime(float t) {
    TintAlong(image, gradient, t);
}
void CoroutineImageAnimationExtention::ResetState() {
    if (image) image->SetColor(startColor);
}

void CoroutineSpriteAnimationExtention::Init() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
}
void CoroutineSpriteAnimationExtention::SetTime(float t) {
    TintAlong(spriteRenderer, gradient, t);
}

void CoroutineTextAnimationExtention::Init() {
    label = GetComponent<engine::Text>();
    worldLabel = GetComponent<engine::TextRenderer>();
    startColor = ReadColor();
}
// With neither label present it returns startColor itself, which makes the assignment in Init
// harmless.
engine::Color CoroutineTextAnimationExtention::ReadColor() const {
    if (label) return label->color();
    if (worldLabel) return worldLabel->color();
    return startColor;
}
void CoroutineTextAnimationExtention::WriteColor(const engine::Color& c) {
    if (label)
        label->SetColor(c);
    else if (worldLabel)
        worldLabel->SetColor(c);
}
void CoroutineTextAnimationExtention::SetTime(float t) {
    engine::Color c = gradient.Evaluate(t);
    // Takes red, green and blue from the label as it is now: gradient (1, 0, 0, 0.5) over label
    // (0, 0, 1, 1) gives (0, 0, 1, 0.5).
    if (useOnlyAlpha) {
        engine::Color current = ReadColor();
        current.a = c.a;
        c = current;
    }
    WriteColor(c);
}
void CoroutineTextAnimationExtention::ResetState() {
    if (!useOnlyAlpha) {
        WriteColor(startColor);
        return;
    }
    // Restores alpha alone, so a colour set by other code during the run survives.
    engine::Color current = ReadColor();
    current.a = startColor.a;
    WriteColor(current);
}

}  // namespace Quarn::Animation
