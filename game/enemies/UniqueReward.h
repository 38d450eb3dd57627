#pragma once
#include <cstdint>

#include "game/lobby/GridType.h"

namespace Gorvane::Unit::Characters {

// One grid-token reward: a unique-reward enemy carries a list of them, and so does a boss zone.
struct UniqueReward {
    Merge::GridType Type = Merge::GridType::Monster;
    std::int32_t Count = 0;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Count", Count);
    }
};

}  // namespace Gorvane::Unit::Characters
