#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

// Balance kinds announced by the economy and shown by the balance bars. Not the foundation's
// resource-loader kind.
ENGINE_ENUM(ResourceType, std::int32_t, Dna = 0, Doctor = 1, Keys = 2, Egg = 3)
