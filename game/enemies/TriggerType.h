#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

namespace Gorvane::Unit::Characters {

// What a behaviour's range trigger stands for.
ENGINE_ENUM(TriggerType, std::int32_t, Attack = 0, Escape = 1)

}  // namespace Gorvane::Unit::Characters
