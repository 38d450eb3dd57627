#pragma once
#include "engine/core/Behaviour.h"

namespace Gorvane::Unit::Characters {

// Marks an object as one of a behaviour's range triggers; it holds nothing.
class BehavTrigger : public engine::Behaviour {
public:
    template <class V>
    void Fields(V& /*v*/) {}
};

}  // namespace Gorvane::Unit::Characters
