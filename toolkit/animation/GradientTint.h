#pragma once
#include "engine/anim/Gradient.h"
#include "engine/core/Ptr.h"

namespace Quarn::Animation {

// Colours `target` (an image, sprite or any graphic with SetColor) at t along `gradient`, if it is
// there. Shared by the gradient extensions of every animation generation.
template <class T>
void TintAlong(const engine::Ptr<T>& target, const engine::Gradient& gradient, float t) {
    if (target) target->SetColor(gradient.Evaluate(t));
}

}  // namespace Quarn::Animation
