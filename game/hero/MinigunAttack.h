#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

namespace Gorvane::Unit::MainHero {

// The minigun's hand action, relayed onto the hero's local hub for the hands' animation.
ENGINE_ENUM(MinigunAttack, std::int32_t, StartAttack = 0, EndAttack = 1)

}  // namespace Gorvane::Unit::MainHero
