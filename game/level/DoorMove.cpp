/*
 * Slides a door leaf to a local height with one tween at a time, killing the previous one first so
 * that an opening and a closing move never pull the same leaf two ways.
 */
#include "game/level/DoorMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Gorvane::Level {

void MoveDoorLeaf(engine::GameObject& leaf, float localY, float duration) {
    engine::KillTweens(leaf.transform());
    engine::TweenLocalMoveY(leaf.transform(), localY, duration).SetEase(engine::Ease::Linear);
}

void MoveDoorLeaf(engine::GameObject& leaf, float localY, float duration,
                  const engine::AnimationCurve& curve) {
    // The linear overload does its own kill, so returning here skips nothing.
    if (curve.length() == 0) {
        MoveDoorLeaf(leaf, localY, duration);
        return;
    }
    engine::KillTweens(leaf.transform());
    engine::TweenLocalMoveY(leaf.transform(), localY, duration).SetEase(curve);
}

}  // namespace Gorvane::Level
