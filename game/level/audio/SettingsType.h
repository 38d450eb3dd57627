#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Reflect.h"

namespace Gorvane {

// The player's three switches. Member names form the stored keys.
ENGINE_ENUM(SettingsType, std::int32_t, Music = 0, Sounds = 1, Haptic = 2)

// The stored key of a setting: "Settings" followed directly by the member name.
inline std::string SettingsKey(SettingsType type) {
    const std::string* name = engine::EnumInfoOf<SettingsType>()->NameOf(static_cast<std::int64_t>(type));
    return "Settings" + (name ? *name : std::to_string(static_cast<std::int32_t>(type)));
}

}  // namespace Gorvane
