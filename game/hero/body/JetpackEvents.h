#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

namespace Gorvane::Unit::MainHero {

// Raised on the hero's local hub by the jetpack part; the jetpack's look answers them.
ENGINE_ENUM(JetpackEvents, std::int32_t, OnSetJetpack = 0, OnResetJetpack = 1)

}  // namespace Gorvane::Unit::MainHero
