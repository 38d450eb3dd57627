#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

namespace HyperFramework::Modules {

// How a scene module ends its scene; the sequencer reacts to each value.
ENGINE_ENUM(EndModuleType, std::int32_t,
            Pass = 0,           // launch the next level
            Lose = 1,           // lose screen
            Win = 2,            // win screen
            Restart = 3,        // the same level again
            LoadPrevLevel = 4,  // one level back
            DeleteSaves = 5)    // reset the profile and quit

}  // namespace HyperFramework::Modules
