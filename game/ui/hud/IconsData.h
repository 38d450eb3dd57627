#pragma once
#include "engine/core/Object.h"

namespace Gorvane::UI {

// The ability icons' tuning asset; it holds nothing yet, the big ability icon only refers to it.
class IconsData : public engine::Object {
public:
    template <class V>
    void Fields(V& /*v*/) {}
};

}  // namespace Gorvane::UI
