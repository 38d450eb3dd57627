#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

namespace Gorvane::Unit::MainHero {

// Raised on the hero's local hub: OnPlayerHealth after a health recovery.
ENGINE_ENUM(MainHeroEvents, std::int32_t, OnPlayerHealth = 0)

}  // namespace Gorvane::Unit::MainHero
