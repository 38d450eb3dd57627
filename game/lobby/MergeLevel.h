#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "game/lobby/EnemyType.h"

namespace Gorvane::Merge {

class BodyItem;
class Cell;

// One merge level of a grid's purchases (editor data): the families sold in order and, optionally, a
// reward item kept behind a lock cell until the list has been sold through.
struct MergeLevel {
    std::vector<EnemyType> ItemsSequnce;
    engine::Ptr<BodyItem> RewardItem;  // template; may be absent
    engine::Ptr<Cell> LockCell;        // required with a reward

    template <class V>
    void Fields(V& v) {
        v("ItemsSequnce", ItemsSequnce);
        v("RewardItem", RewardItem);
        v("LockCell", LockCell);
    }
};

}  // namespace Gorvane::Merge
