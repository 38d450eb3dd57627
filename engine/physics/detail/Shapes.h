#pragma once
#include "engine/physics/detail/Impl.h"

namespace engine::physics_detail {

// Builds the slot's Bullet shape from its collider's values at the given world scale. Unusable
// values (zero or negative size, a mesh without triangles) leave no shape and give false.
bool BuildShape(ColliderSlot& slot, const Vector3& scale);

// The one line that tells why the collider collides with nothing.
void WarnUnusable(const Collider& c);

// The collider's centre offset in its transform's space, scaled.
Vector3 ScaledCenter(const Collider& c, const Vector3& scale);

}  // namespace engine::physics_detail
