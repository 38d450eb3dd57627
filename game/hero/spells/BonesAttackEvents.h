#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

namespace Gorvane::Unit::MainHero {

// Raised on the item's body-part hub as each bone volley starts.
ENGINE_ENUM(BonesAttackEvents, std::int32_t, StartAttck = 0)

}  // namespace Gorvane::Unit::MainHero
