#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

namespace Gorvane::Level::Environment {

// Which way an alpha roof's trigger switches it: hide on entering, show on leaving.
ENGINE_ENUM(TriggerType, std::int32_t, Enter = 0, Exit = 1)

}  // namespace Gorvane::Level::Environment
