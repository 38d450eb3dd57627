#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

// The tuning databases the factory loads and caches.
ENGINE_ENUM(DatabaseType, std::int32_t, Sounds = 0, FX = 1, GameParams = 2)
