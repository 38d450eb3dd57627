#pragma once
// What the lobby's full-screen screens share: fades of parts that may be absent, scale pops of their
// model anchors, and the hint camera they switch off while they are up.
#include <initializer_list>

#include "engine/tween/Tween.h"

namespace engine {
class Graphic;
class Transform;
}  // namespace engine

namespace Gorvane::Merge::ScreenMotion {

struct ScaleStep {
    float scale;
    float seconds;
};

// The graphic's alpha at once, its running fades stopped; nothing without a graphic.
void SetAlpha(engine::Graphic* graphic, float alpha);
void Fade(engine::Graphic* graphic, float alpha, float seconds, float delay = 0);
// Uniform scales one after the other; the transform is the sequence's target.
engine::Tween ScaleSteps(engine::Transform& t, std::initializer_list<ScaleStep> steps);
void EnableHintCamera(bool enable);

}  // namespace Gorvane::Merge::ScreenMotion
