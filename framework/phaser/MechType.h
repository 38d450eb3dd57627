#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

enum class MechType : std::int32_t { MainGame = 0 };
ENGINE_ENUM_NAMES(MechType, MainGame)
