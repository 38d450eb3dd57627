#pragma once
// Steps every enabled animator once a frame, after Update behaviours and routines.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/DenseList.h"
#include "engine/core/System.h"

namespace engine {

class Animator;

class AnimatorSystem final : public System {
public:
    int order() const override { return 10; }  // after routines, before tweens' LateUpdate phase
    void Update() override;

    void Add(Animator& a) { _animators.Add(a); }
    void Remove(Animator& a) { _animators.Remove(a); }
    std::size_t count() const { return _animators.size(); }

private:
    DenseList<Animator> _animators;
};

}  // namespace engine
