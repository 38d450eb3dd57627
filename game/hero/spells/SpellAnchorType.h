#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

namespace Gorvane::Unit::MainHero {

// Where the spell manager places a new spell: free in the world, or on the hero's head.
ENGINE_ENUM(SpellAnchorType, std::int32_t, None = 0, Head = 1)

}  // namespace Gorvane::Unit::MainHero
