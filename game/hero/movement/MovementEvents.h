#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

namespace Gorvane::Unit::MainHero::Movement {

// What the movement controller tells its listeners in each physics step (OnTap is never sent).
ENGINE_ENUM(PostType, std::int32_t, OnTap = 0, OnMove = 1, OnEndMove = 2, FirstMove = 3)

// The query a listener of the movement may answer: may the hero act now?
ENGINE_ENUM(GetDataType, std::int32_t, IsNecessary = 0)

}  // namespace Gorvane::Unit::MainHero::Movement
