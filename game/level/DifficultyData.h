#pragma once
#include <string>

#include "engine/core/Ptr.h"
#include "game/level/DifficultyType.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace Gorvane {

// One offered difficulty: its button's look and the enemy health factor it brings.
struct DifficultyData {
    DifficultyType Type = DifficultyType::Easy;
    engine::Ptr<engine::Sprite> Icon;
    std::string RewardText;
    float EnemyHealthRatio = 1;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Icon", Icon);
        v("RewardText", RewardText);
        v("EnemyHealthRatio", EnemyHealthRatio);
    }
};

}  // namespace Gorvane
