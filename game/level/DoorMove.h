#pragma once
// The moves of the level's doors: a leaf slides along its local Y axis.
#include "engine/anim/AnimationCurve.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Gorvane::Level {

// Linear, stopping any move of the leaf still running.
void MoveDoorLeaf(engine::GameObject& leaf, float localY, float duration);
// Eased by `curve`; a curve without keys moves linearly.
void MoveDoorLeaf(engine::GameObject& leaf, float localY, float duration,
                  const engine::AnimationCurve& curve);

}  // namespace Gorvane::Level
