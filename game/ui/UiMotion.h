#pragma once
// Small motions the HUD and the panels share: fading lists of pictures and labels, and scale steps
// played one after another.
#include <initializer_list>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/tween/Tween.h"

namespace engine {
class Graphic;
class Transform;
}  // namespace engine

namespace Gorvane::UI {

struct ScaleStep {
    float scale;
    float seconds;
};

// Scales the transform through the steps in turn, after `delay`. The sequence is the transform's tween,
// so killing the transform's tweens stops it.
engine::Tween ScaleSteps(engine::Transform& t, std::initializer_list<ScaleStep> steps, float delay = 0);

// Fades the graphic to `alpha` in `seconds`; 0 seconds sets it at once, stopping its running fades.
void Fade(engine::Graphic& g, float alpha, float seconds);
// The same for every live graphic of a list.
template <class G>
void FadeAll(const std::vector<engine::Ptr<G>>& graphics, float alpha, float seconds) {
    for (const engine::Ptr<G>& g : graphics)
        if (g) Fade(*g, alpha, seconds);
}

}  // namespace Gorvane::UI
