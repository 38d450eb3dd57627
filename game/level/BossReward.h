#pragma once
#include <vector>

#include "game/lobby/EnemyType.h"
#include "game/lobby/GridType.h"

namespace Gorvane::Level {

// Part of a boss zone's special reward: one body item of each listed family, won for that grid.
struct BossReward {
    Merge::GridType GridType = Merge::GridType::Monster;
    std::vector<::EnemyType> EnemyTypes;

    template <class V>
    void Fields(V& v) {
        v("GridType", GridType);
        v("EnemyTypes", EnemyTypes);
    }
};

}  // namespace Gorvane::Level
