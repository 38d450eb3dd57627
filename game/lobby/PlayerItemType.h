#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Reflect.h"

namespace Gorvane::Merge {

// The hero's four body slots. Values are stored in the item templates; member names form the "Show"
// keys. The tentacles item goes into Back.
ENGINE_ENUM(PlayerItemType, std::int32_t, Head = 0, Hands = 1, Legs = 2, Back = 3)

// The member name as stored keys spell it; the number for a value outside the list.
inline std::string PlayerItemTypeName(PlayerItemType type) {
    const std::string* name = engine::EnumInfoOf<PlayerItemType>()->NameOf(static_cast<std::int64_t>(type));
    return name ? *name : std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Gorvane::Merge
