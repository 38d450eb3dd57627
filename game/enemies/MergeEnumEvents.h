#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

namespace Gorvane::Unit::Characters {

// Raised on an enemy body's local hub; the body's reaction components answer them.
ENGINE_ENUM(MergeEnumEvents, std::int32_t, OnEnemySpawn = 0, OnEnemyDeath = 1)

}  // namespace Gorvane::Unit::Characters
