/*
 * Describes each merge grid by its type, two icons and a list of merge levels, where a level pairs
 * a sequence of enemy types with a reward item. Each struct hands its members to a visitor by name
 * through Fields.
 */
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "game/lobby/EnemyType.h"
#include "game/lobby/GridType.h"

namespace engine {
class Sprite;
}

namespace Gorvane::Merge {

class BodyItem;

// Per-grid icons and merge levels as the editor lays them out (tuning asset).
class GridsData : public engine::Object {
public:
    struct MergeLevel {
        std::vector<EnemyType> ItemsSequnce;
        engine::Ptr<BodyItem> RewardItem;

        template <class V>
        void Fields(V& v) {
            // The key repeats the member's spelling exactly; a visitor that matches by name sees
            // this string, so respelling it changes the key.
            v("ItemsSequnce", ItemsSequnce);
            v("RewardItem", RewardItem);
        }
    };
    struct GridData {
        // An entry whose type is never filled in counts as Monster.
        GridType Type = GridType::Monster;
        engine::Ptr<engine::Sprite> ActivateIcon;
        engine::Ptr<engine::Sprite> DiactivateIcon;
        std::vector<MergeLevel> MergeLevels;

        template <class V>
        void Fields(V& v) {
            v("Type", Type);
            v("ActivateIcon", ActivateIcon);
            v("DiactivateIcon", DiactivateIcon);
            v("MergeLevels", MergeLevels);
        }
    };

    std::vector<GridData> Data;

    template <class V>
    void Fields(V& v) {
        v("Data", Data);
    }
};

}  // namespace Gorvane::Merge
