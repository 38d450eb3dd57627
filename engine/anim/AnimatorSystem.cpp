#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Ptr.h"
#include "engine/core/Time.h"

namespace engine {

void AnimatorSystem::Add(Animator& a) {
    if (std::find(_animators.begin(), _animators.end(), a.handle()) == _animators.end())
        _animators.push_back(a.handle());
}

void AnimatorSystem::Remove(Animator& a) {
    auto it = std::find(_animators.begin(), _animators.end(), a.handle());
    if (it != _animators.end()) _animators.erase(it);
}

void AnimatorSystem::Update() {
    // Callbacks may enable or disable animators: walk a copy (its buffer is kept between frames).
    _scratch.assign(_animators.begin(), _animators.end());
    const float dt = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    for (ObjectHandle h : _scratch) {
        auto* a = static_cast<Animator*>(detail::Resolve(h));
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Step(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaled : dt);
    }
    // Drop animators destroyed without being disabled first.
    std::erase_if(_animators, [](ObjectHandle h) { return detail::Resolve(h) == nullptr; });
}

}  // namespace engine
