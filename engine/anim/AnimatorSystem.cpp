#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Ptr.h"
#include "engine/core/Time.h"

namespace engine {

void AnimatorSystem::Update() {
    // Animators disabled by an animation event leave the list without being stepped.
    const float dt = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    _animators.ForEach([dt, unscaled](Animator& a) {
        if (a.isActiveAndEnabled()) a.Step(a.updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaled : dt);
    });
}

}  // namespace engine
