#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

namespace Gorvane {

// The kinds of sound effect the game plays; audio data entries are keyed by them.
ENGINE_ENUM(SongType, std::int32_t, Click = 0, ItemBuy = 1, ItemDown = 2, ItemSwitch = 3, ItemUp = 4,
            Merge = 5, EnemyDeath = 6, OpenNewItem = 7, LevelWin = 8, LevelLose = 9)

}  // namespace Gorvane
