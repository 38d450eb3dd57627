#pragma once
#include "engine/core/Math.h"

namespace Quarn::Extentions {

// A 2-vector read as a range: x the minimum, y the maximum (neither is compared with the other).
class Vector2Ex {
public:
    // Uniform in [x, y], both ends included.
    static float RandomRange(const engine::Vector2& vector);
    static float GetMin(const engine::Vector2& vector) { return vector.x; }
    static float GetMax(const engine::Vector2& vector) { return vector.y; }
};

}  // namespace Quarn::Extentions
