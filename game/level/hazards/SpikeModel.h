#pragma once
#include "engine/core/Behaviour.h"

namespace Gorvane::Level::Trap {

// Marks one spike model of a spike trap.
class SpikeModel : public engine::Behaviour {
public:
    template <class V>
    void Fields(V& /*v*/) {}
};

}  // namespace Gorvane::Level::Trap
