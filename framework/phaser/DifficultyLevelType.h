/*
 * Grades a level row; LevelTable assigns the grade and PhaserObj logs and passes it on.
 */
#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

ENGINE_ENUM(DifficultyLevelType, std::int32_t, Easy = 0, Normal = 1, Hard = 2, Boss = 3)
