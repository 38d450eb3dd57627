#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

namespace Gorvane::Unit::MainHero {

// Raised on the skull part's local hub when a sweep begins and when the skull is back.
ENGINE_ENUM(SpiralAttack, std::int32_t, OnStartAttack = 0, OnEndAttack = 1)

}  // namespace Gorvane::Unit::MainHero
