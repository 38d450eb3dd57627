#pragma once
#include <array>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

// One point of a contact manifold, seen from the receiving collider.
struct ContactPoint {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 1, 0};  // points from the other collider towards this one
    float separation = 0;     // negative while penetrating
    Ptr<Collider> thisCollider;
    Ptr<Collider> otherCollider;
};

// What a behaviour learns about a collision with another collider. Fixed size, so a contact
// step allocates nothing.
struct Collision {
    static constexpr int kMaxContacts = 4;

    Ptr<Collider> collider;    // the other collider
    Ptr<Rigidbody> rigidbody;  // the other collider's body, none for a static collider
    Ptr<GameObject> gameObject;
    Ptr<Transform> transform;
    Vector3 relativeVelocity{0, 0, 0};  // other body's velocity minus this body's, before the step
    Vector3 impulse{0, 0, 0};
    std::array<ContactPoint, kMaxContacts> contacts{};
    int contactCount = 0;

    const ContactPoint& GetContact(int index) const { return contacts[static_cast<std::size_t>(index)]; }
};

}  // namespace engine
