#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

namespace Gorvane::Level {

// What a level posts to its listeners.
ENGINE_ENUM(PostType, std::int32_t, EndLevel = 0, EnemyDead = 1)

}  // namespace Gorvane::Level
