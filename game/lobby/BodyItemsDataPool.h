#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"

namespace Gorvane::Merge {

class BodyItem;

// The item templates a level may drop (tuning asset read by the level's drops), in groups.
class BodyItemsDataPool : public engine::Object {
public:
    struct BodyItems {
        std::vector<engine::Ptr<BodyItem>> Items;

        template <class V>
        void Fields(V& v) {
            v("Items", Items);
        }
    };

    std::vector<BodyItems> Data;

    template <class V>
    void Fields(V& v) {
        v("Data", Data);
    }
};

}  // namespace Gorvane::Merge
