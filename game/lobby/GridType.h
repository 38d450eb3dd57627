#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Reflect.h"

namespace Gorvane::Merge {

// The merge grids. Values are stored in saves; member names form stored-settings keys.
ENGINE_ENUM(GridType, std::int32_t, Monster = 0, Mechanical = 1, Plants = 2, Necromancy = 3)

inline constexpr GridType kGridTypeAll[] = {GridType::Monster, GridType::Mechanical, GridType::Plants,
                                            GridType::Necromancy};

// The member name as stored keys spell it; the number for a value outside the list.
inline std::string GridTypeName(GridType type) {
    const std::string* name = engine::EnumInfoOf<GridType>()->NameOf(static_cast<std::int64_t>(type));
    return name ? *name : std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Gorvane::Merge
