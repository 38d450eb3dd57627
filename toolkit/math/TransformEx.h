#pragma once
#include "engine/core/Math.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Quarn::Extentions {

class TransformEx {
public:
    // Gives the transform that world (lossy) scale by changing its local scale. A result that is not
    // a finite number is refused with a warning and the scale stays as it was.
    static void SetWorldScale(engine::Transform& transform, const engine::Vector3& targetScale);
    // x and y only; the local z scale does not change.
    static void SetWorldScale(engine::Transform& transform, const engine::Vector2& targetScale);
};

}  // namespace Quarn::Extentions
