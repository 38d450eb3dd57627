#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

namespace Gorvane::Settings {

// The states of a tentacle; they key its tail presets in the tentacle tuning asset.
ENGINE_ENUM(TentacleState, std::int32_t, Idle = 0, Target = 1, Docking = 2, Eat = 3, TargetEnemy = 4,
            DockingEnemy = 5, EatEnemy = 6, Aiming = 7)

}  // namespace Gorvane::Settings
