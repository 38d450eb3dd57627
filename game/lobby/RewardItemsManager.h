#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "game/lobby/EnemyType.h"

namespace Gorvane::Merge {

class BodyItem;
class BodyItemsData;
class Cell;
class RewardItem;

// Places reward offers: when a level's reward lock opens, a copy of its item waits in a free cell for
// a rewarded video. A scene singleton (the last one made); two debug options make offers by hand.
class RewardItemsManager : public engine::Behaviour {
public:
    static engine::Ptr<RewardItemsManager> Instance() { return _instance; }

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Offers a copy of `item` (a template) in `cell`; none for the head family or without a cell.
    engine::Ptr<RewardItem> ShowRewardItem(const engine::Ptr<BodyItem>& item, const engine::Ptr<Cell>& cell);

    EnemyType RewardType() const { return _rewardType; }

    template <class V>
    void Fields(V& v) {
        v("_originReward", _originReward);
        v("_itemsData", _itemsData);
    }

private:
    void AddDebugOptions();
    void RemoveDebugOptions();
    void CreateDebugReward();

    static inline engine::Ptr<RewardItemsManager> _instance;

    engine::Ptr<RewardItem> _originReward;
    engine::Ptr<BodyItemsData> _itemsData;
    std::vector<int> options;
    EnemyType _rewardType = EnemyType::Grubnik;
};

}  // namespace Gorvane::Merge
