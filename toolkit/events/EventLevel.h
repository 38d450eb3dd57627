#pragma once
#include "engine/scene/Reflect.h"

namespace Quarn::Events::Data {

// The hub a selector raises on, seen from its own hub.
ENGINE_ENUM(EventLevel, int, Current = 0, Parent = 1, Root = 2)

}  // namespace Quarn::Events::Data
