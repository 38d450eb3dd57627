/*
 * Prepares a fade without starting it. The colour is captured once here, so red, green and blue
 * are rewritten with those values on each update while alpha follows the tween.
 */
#include "framework/screens/ImageAlphaFade.h"

#include "engine/ui/Graphic.h"

namespace HyperFramework::UIScreens {

engine::ValueTweenArgs ImageAlphaFade(const engine::Ptr<engine::Image>& image, float to) {
    const engine::Color c = image->color();
    engine::ValueTweenArgs a;
    a.from = c.a;
    a.to = to;
    a.easeType = engine::Ease::OutSine;
    a.onUpdate = [image, c](float value) {
        if (image) image->SetColor(engine::Color{c.r, c.g, c.b, value});
    };
    return a;
}

}  // namespace HyperFramework::UIScreens
