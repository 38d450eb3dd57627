#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"

namespace Quarn::Pool::Data {

// One template the registry creates instances of in advance.
struct PreCreateEntry {
    engine::Ptr<engine::GameObject> templateObject;
    int count = 0;

    template <class V>
    void Fields(V& v) {
        v("template", templateObject);
        v("count", count);
    }
};

}  // namespace Quarn::Pool::Data
