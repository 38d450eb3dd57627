#pragma once
#include "engine/core/Behaviour.h"

namespace Gorvane::Unit {

// Marks a point of a unit's model where a body part may hang; found by type, holds nothing.
class BodyPartAnchor : public engine::Behaviour {};

}  // namespace Gorvane::Unit
