#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

enum class DifficultyLevelType : std::int32_t { Easy = 0, Normal = 1, Hard = 2, Boss = 3 };
ENGINE_ENUM_NAMES(DifficultyLevelType, Easy, Normal, Hard, Boss)
