#pragma once
#include "engine/core/Math.h"

namespace Gorvane::Unit {

// Where an anchored part sits on its anchor; position and rotation (Euler degrees) are applied.
struct BodyPartCustomTransform {
    engine::Vector3 LocalPosition{0, 0, 0};
    engine::Vector3 LocalRotation{0, 0, 0};
    engine::Vector3 LocalScale{1, 1, 1};

    template <class V>
    void Fields(V& v) {
        v("LocalPosition", LocalPosition);
        v("LocalRotation", LocalRotation);
        v("LocalScale", LocalScale);
    }
};

}  // namespace Gorvane::Unit
