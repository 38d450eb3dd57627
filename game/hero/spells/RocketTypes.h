#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

namespace Gorvane::Unit::MainHero {

// Which side of the body a rocket slot sits on.
ENGINE_ENUM(LauncherSideType, std::int32_t, Right = 0, Left = 1)
// Raised on the rocket part's local hub at each launch, for the side the rocket leaves from.
ENGINE_ENUM(RocketAttack, std::int32_t, LeftAttack = 0, RightAttack = 1)

}  // namespace Gorvane::Unit::MainHero
