#pragma once
#include "engine/core/Behaviour.h"

namespace Gorvane::Unit::Characters {

// A place where a hiding turret pops up; only its position is read.
class HidingEnemyPoint : public engine::Behaviour {
public:
    template <class V>
    void Fields(V& /*v*/) {}
};

}  // namespace Gorvane::Unit::Characters
