#pragma once
#include "engine/core/Math.h"

namespace engine {

// A half line from an origin along a direction (kept as given; queries normalise it).
struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};

    Vector3 GetPoint(float distance) const { return origin + Normalized(direction) * distance; }
};

}  // namespace engine
