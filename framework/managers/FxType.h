#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

// Kinds of effect the effect manager spawns.
ENGINE_ENUM(FxType, std::int32_t, None = 0, Sparkle = 1)
