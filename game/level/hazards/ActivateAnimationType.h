#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

namespace Gorvane::Level::Obstacles {

// When an obstacle's animation starts: with the level, at the player's first move, or when the hero
// walks into the controller's start trigger (the first move starts it too).
ENGINE_ENUM(ActivateAnimationType, std::int32_t, OnLevelLoaded = 0, OnPlayerStartMove = 1, OnTrigger = 2)

}  // namespace Gorvane::Level::Obstacles
