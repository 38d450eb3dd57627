#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

namespace Gorvane::UI {

// Which way the win shine turns.
ENGINE_ENUM(RotateSideType, std::int32_t, Left = 0, Right = 1)

}  // namespace Gorvane::UI
