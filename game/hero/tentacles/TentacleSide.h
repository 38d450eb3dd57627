#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

namespace Gorvane::Unit::MainHero::Tentacle {

// Which of the manager's docking anchors a tentacle brings a seized person to.
ENGINE_ENUM(TentacleSide, std::int32_t, Left = 0, Right = 1)

}  // namespace Gorvane::Unit::MainHero::Tentacle
