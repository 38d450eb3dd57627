#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

// The tuning databases the factory loads and caches.
enum class DatabaseType : std::int32_t { Sounds = 0, FX = 1, GameParams = 2 };
ENGINE_ENUM_NAMES(DatabaseType, Sounds, FX, GameParams)
