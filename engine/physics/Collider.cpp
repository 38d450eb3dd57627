/*
 * Ties a collider to the physics world: enabling adds it, disabling removes it, and a changed
 * shape or trigger flag refreshes it.
 */
#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Impl.h"

namespace engine {

void Collider::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    ShapeChanged();
}

Ptr<Rigidbody> Collider::attachedRigidbody() const {
    // Without a slot or body there is nothing to be attached to, so the result is empty.
    if (!_slot || !_slot->body) return {};
    const physics_detail::Body& b = *_slot->body;
    return Ptr<Rigidbody>::FromHandle(b.rigidbodyHandle);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().AddCollider(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveCollider(*this);
}

void Collider::ShapeChanged() {
    // No slot, nothing to refresh.
    if (!_slot) return;
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->RefreshCollider(*this);
}

}  // namespace engine
