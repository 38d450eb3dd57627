/*
 * Applies up to four constant forces and torques to the object's Rigidbody at each fixed step.
 * Awake looks the body up once and FixedUpdate uses that pointer.
 */
#include "engine/physics/ConstantForce.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
// Exact comparison: even a tiny force is still applied.
bool IsZero(const Vector3& v) {
    return v.x == 0 && v.y == 0 && v.z == 0;
}
}  // namespace

void ConstantForce::Awake() {
    _body = GetComponent<Rigidbody>();
    if (!_body) Debug::LogWarning("ConstantForce on '{}' has no Rigidbody to push", gameObject().name());
}

void ConstantForce::FixedUpdate() {
    // A missing or kinematic body is skipped.
    if (!_body || _body->isKinematic()) return;
    if (!IsZero(_force)) _body->AddForce(_force);
    if (!IsZero(_relativeForce)) _body->AddRelativeForce(_relativeForce);
    if (!IsZero(_torque)) _body->AddTorque(_torque);
    if (!IsZero(_relativeTorque)) _body->AddRelativeTorque(_relativeTorque);
}

}  // namespace engine
