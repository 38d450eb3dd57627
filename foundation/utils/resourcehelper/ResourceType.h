#pragma once
#include <cstdint>

namespace Tolvic::Utils::ResourceHelper {

// What a resource product loads; not the game's balance kinds.
enum class ResourceType : std::int32_t { Template = 0, Xml = 1, Texture2D = 2 };

}  // namespace Tolvic::Utils::ResourceHelper
