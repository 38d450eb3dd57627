#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

// The part of a room a material switcher dresses.
ENGINE_ENUM(EnvObjectType, std::int32_t, Floor = 0, Wall = 1, Door = 2)
