#pragma once
#include "engine/core/Ptr.h"
#include "engine/tween/NamedTweener.h"

namespace engine {
class Image;
}  // namespace engine

namespace HyperFramework::UIScreens {

// Value-tween arguments that fade `image` from its current alpha to `to` on an out-sine ease,
// keeping its colour. The caller sets the pace and what happens at the end.
engine::ValueTweenArgs ImageAlphaFade(const engine::Ptr<engine::Image>& image, float to);

}  // namespace HyperFramework::UIScreens
