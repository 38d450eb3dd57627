#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"

namespace Gorvane::Merge {

// Where an item's model sits under its item, and how it gets there (editor data of each item).
struct ItemLocalPose {
    engine::Vector3 Position{0, 0, 0};
    engine::Vector3 Rotation{0, 0, 0};  // Euler degrees
    engine::Vector3 Scale{1, 1, 1};
    float TransitionDuration = 0.25f;
    engine::AnimationCurve Curve;  // easing over 0..1; without keys the tween's default easing

    template <class V>
    void Fields(V& v) {
        v("Position", Position);
        v("Rotation", Rotation);
        v("Scale", Scale);
        v("TransitionDuration", TransitionDuration);
        v("Curve", Curve);
    }
};

// The model's pose while the item lies in a grid cell.
struct ItemTransformOnGrid : ItemLocalPose {};
// The model's pose while the item is equipped in a body slot.
struct ItemTransformOnPlayerCell : ItemLocalPose {};

}  // namespace Gorvane::Merge
