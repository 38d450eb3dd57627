/*
 * Starts one tween per assigned leaf, all together. The 0.275 is a target for local x, not an
 * offset.
 */
#include "game/level/environment/ExitDoor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Gorvane::Level::Environment {

void ExitDoor::OpenDoors() {
    for (const auto& door : _doorsModels)
        if (door) engine::TweenLocalMoveX(door->transform(), kOpenX, kOpenTime);
}

}  // namespace Gorvane::Level::Environment
