#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

namespace Gorvane {

// The difficulty chosen between rooms; not the level rows' own difficulty.
ENGINE_ENUM(DifficultyType, std::int32_t, Easy = 0, Medium = 1, Hard = 2)

}  // namespace Gorvane
