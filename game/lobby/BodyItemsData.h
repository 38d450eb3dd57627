#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "game/lobby/EnemyType.h"

namespace Gorvane::Merge {

class BodyItem;
}  // namespace Gorvane::Merge
namespace Gorvane::Unit::MainHero {
class AAdditionalSpell;
}  // namespace Gorvane::Unit::MainHero

namespace Gorvane::Merge {

// The item table (tuning asset): one row per family, the row's index being the merge level.
class BodyItemsData : public engine::Object {
public:
    struct ItemData {
        engine::Ptr<BodyItem> Item;                             // template
        engine::Ptr<Unit::MainHero::AAdditionalSpell> Spell;  // template; none: the item brings none
        int AdditionalHealthValue = 0;

        template <class V>
        void Fields(V& v) {
            v("Item", Item);
            v("Spell", Spell);
            v("AdditionalHealthValue", AdditionalHealthValue);
        }
    };
    struct BodyItems {
        EnemyType ItemsType = EnemyType::Grubnik;
        std::vector<ItemData> ItemsData;

        template <class V>
        void Fields(V& v) {
            v("ItemsType", ItemsType);
            v("ItemsData", ItemsData);
        }
    };

    std::vector<BodyItems> Data;

    // The row of a family (the first when the table repeats one); none without a row.
    const BodyItems* Row(EnemyType type) const;
    // A family's level; none outside its row.
    const ItemData* Level(EnemyType type, int level) const;
    // Levels in the family's row; 0 without a row.
    int LevelCount(EnemyType type) const;

    template <class V>
    void Fields(V& v) {
        v("Data", Data);
    }
};

}  // namespace Gorvane::Merge
