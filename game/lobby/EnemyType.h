#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Reflect.h"

// The family of a body item. Values are stored in saves; member names form stored-settings keys and the
// body names of the level-start report. None is the tentacles item.
ENGINE_ENUM(EnemyType, std::int32_t, Grubnik = 0, Hander = 1, Spider = 2, None = 3, Bat = 4, Speaker = 5,
            Jetpack = 6, Rocket = 7, Minigun = 8, Coffin = 9, KlevetsBoomerang = 10, Skull = 11,
            TailSkeleton = 12, VoodooDoll = 13, WingsSkeleton = 14)

// The member name as stored keys spell it; the number for a value outside the list.
inline std::string EnemyTypeName(EnemyType type) {
    const std::string* name = engine::EnumInfoOf<EnemyType>()->NameOf(static_cast<std::int64_t>(type));
    return name ? *name : std::to_string(static_cast<std::int32_t>(type));
}
