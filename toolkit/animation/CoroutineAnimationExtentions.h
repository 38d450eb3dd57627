#pragma once
#include "engine/anim/Gradient.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "toolkit/animation/ICoroutineAnimation.h"

namespace engine {
class Image;
class SpriteRenderer;
class Text;
class TextRenderer;
}  // namespace engine

namespace Quarn::Animation {

// Colours the UI image on its object along a gradient, in step with the curve animation.
class CoroutineImageAnimationExtention : public engine::Behaviour, public ICoAnimationExtention {
public:
    void Init() override;
    void SetTime(float t) override;
    void ResetState() override;

    template <class V>
    void Fields(V& v) {
        v("gradient", gradient);
    }

    engine::Gradient gradient;

private:
    engine::Ptr<engine::Image> image;
    engine::Color startColor;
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

// Colours a text label; with useOnlyAlpha only its alpha follows the gradient.
class CoroutineTextAnimationExtention : public engine::Behaviour, public ICoAnimationExtention {
public:
    void Init() override;
    void SetTime(float t) override;
    void ResetState() override;

    template <class V>
    void Fields(V& v) {
        v("useOnlyAlpha", useOnlyAlpha);
        v("gradient", gradient);
    }

    bool useOnlyAlpha = false;
    engine::Gradient gradient;

private:
    engine::Color ReadColor() const;
    void WriteColor(const engine::Color& c);

    engine::Color startColor;
    engine::Ptr<engine::Text> label;               // the UI label, used whenever it exists
    engine::Ptr<engine::TextRenderer> worldLabel;  // the world-space label
};

}  // namespace Quarn::Animation
