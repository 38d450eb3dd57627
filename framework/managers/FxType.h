#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

// Kinds of effect the effect manager spawns.
enum class FxType : std::int32_t { None = 0, Sparkle = 1 };
ENGINE_ENUM_NAMES(FxType, None, Sparkle)
