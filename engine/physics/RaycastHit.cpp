/*
 * Resolves a hit's body and transform from its collider at each call, so both come back empty when
 * the collider pointer is null.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Ptr<Rigidbody> RaycastHit::rigidbody() const {
    const Collider* c = collider.get();
    return c ? c->attachedRigidbody() : Ptr<Rigidbody>{};
}

Ptr<Transform> RaycastHit::transform() const {
    const Collider* c = collider.get();
    return c ? Ptr<Transform>(&c->transform()) : Ptr<Transform>{};
}

}  // namespace engine
