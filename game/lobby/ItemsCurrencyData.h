#pragma once
#include <vector>

#include "engine/core/Object.h"

namespace Gorvane::Merge {

// A price list per purchase (tuning asset); the prices come from the economy's cost step instead.
class ItemsCurrencyData : public engine::Object {
public:
    std::vector<float> CostValues;

    template <class V>
    void Fields(V& v) {
        v("CostValues", CostValues);
    }
};

}  // namespace Gorvane::Merge
