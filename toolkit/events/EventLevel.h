#pragma once
#include "engine/scene/Reflect.h"

namespace Quarn::Events::Data {

// The hub a selector raises on, seen from its own hub.
enum class EventLevel { Current = 0, Parent = 1, Root = 2 };
ENGINE_ENUM_NAMES(EventLevel, Current, Parent, Root)

}  // namespace Quarn::Events::Data
