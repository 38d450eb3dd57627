#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

namespace Gorvane::Unit {

// How a body part dresses the hero: a new skin on one of the model's slots, or an object of its own
// at the slot's anchor.
ENGINE_ENUM(SetupBodyPartType, std::int32_t, Reskin = 0, Override = 1)

}  // namespace Gorvane::Unit
