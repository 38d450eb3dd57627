#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

// Whether a level row is dropped once the first pass of the level list is done.
ENGINE_ENUM(PhaseType, std::int32_t, OneTimePlay = 0, Reusable = 1)
