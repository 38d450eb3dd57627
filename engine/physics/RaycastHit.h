/*
 * Carries a ray hit as plain data; body and transform are looked up through the collider instead
 * of being stored.
 */
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Ptr<Collider> collider;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;

    Ptr<Rigidbody> rigidbody() const;
    Ptr<Transform> transform() const;
};

}  // namespace engine
