/*
 * Gives one asset type and two component types their registry names; the strings stand apart from
 * the C++ class names, so renaming a class must leave them unchanged.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/TailAnimator.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterAnimTypes() {
    RegisterAsset<AnimatorController>("AnimatorController");
    RegisterComponent<Animator>("Animator");
    RegisterComponent<TailAnimator>("TailAnimator");
}

}  // namespace engine
