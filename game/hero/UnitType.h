#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

namespace Gorvane::Unit {

// Which side a unit fights on.
ENGINE_ENUM(UnitType, std::int32_t, Enemy = 0, Player = 1)

}  // namespace Gorvane::Unit
