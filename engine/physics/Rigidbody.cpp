/*
 * Bridges a component's settings and motion calls to its Bullet body. Setters store the value in
 * the component first, then SettingsChanged has the physics world refresh the body if one exists.
 * Motion calls act directly on the Bullet body while it is in the world; otherwise velocities fall
 * back to the stored fields and poses to the transform. Vectors and rotations passed in are
 * checked for finite values before anything is changed.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Impl.h"

namespace engine {

using physics_detail::FromBt;
using physics_detail::Teleport;
using physics_detail::ToBt;

namespace {
bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Finite(const Quaternion& q) {
    return std::isfinite(q.w) && Finite(Vector3{q.x, q.y, q.z});
}

template <class T>
bool CheckFinite(const Rigidbody& rb, const T& v, const char* what) {
    if (Finite(v)) return true;
    Debug::LogWarning("Rigidbody on '{}': {} is not a finite value; ignored", rb.gameObject().name(), what);
    return false;
}

// Null covers both no body and a body outside the world, so callers need a single test before
// touching Bullet.
btRigidBody* Live(const physics_detail::Body* b) {
    return b && b->inWorld ? b->rigid() : nullptr;
}
}  // namespace

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().AddBody(*this);
}

// Uses Find, not Get, so disabling an object never creates a physics world just to leave it.
void Rigidbody::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveBody(*this);
}

void Rigidbody::SettingsChanged() {
    if (!_body) return;
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->RefreshBody(*this);
}

// The negated comparison also rejects NaN, which fails every comparison; infinity needs the second
// test. A positive mass keeps the division in AddForce valid.
void Rigidbody::SetMass(float mass) {
    if (!(mass > 0) || !std::isfinite(mass)) {
        Debug::LogWarning("Rigidbody on '{}': mass must be positive; kept {}", gameObject().name(), _mass);
        return;
    }
    _mass = mass;
    SettingsChanged();
}
// Negative drag becomes 0, and so does NaN, because std::max returns its first argument when the
// comparison is false.
void Rigidbody::SetDrag(float drag) {
    _drag = std::max(0.0f, drag);
    SettingsChanged();
}
void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = std::max(0.0f, drag);
    SettingsChanged();
}
void Rigidbody::SetUseGravity(bool use) {
    _useGravity = use;
    SettingsChanged();
}
void Rigidbody::SetIsKinematic(bool kinematic) {
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    SettingsChanged();
}
// Bits outside the six axis locks are dropped: 127 is stored as 126.
void Rigidbody::SetConstraints(int constraints) {
    _constraints = constraints & kFreezeAll;
    SettingsChanged();
}
// Position locks survive: with kFreezePositionX (2) set, freezing gives 2 | 112 = 114 and
// unfreezing returns to 2.
void Rigidbody::SetFreezeRotation(bool freeze) {
    SetConstraints(freeze ? (_constraints | kFreezeRotation) : (_constraints & ~kFreezeRotation));
}
void Rigidbody::SetMaxAngularVelocity(float v) {
    _maxAngularVelocity = std::max(0.0f, v);
}
void Rigidbody::SetSleepThreshold(float v) {
    _sleepThreshold = std::max(0.0f, v);
    SettingsChanged();
}

Vector3 Rigidbody::velocity() const {
    if (btRigidBody* rb = Live(_body)) return FromBt(rb->getLinearVelocity());
    return _velocity;
}

void Rigidbody::SetVelocity(const Vector3& v) {
    if (!CheckFinite(*this, v, "velocity")) return;
    _velocity = v;
    if (btRigidBody* rb = Live(_body); rb && !_isKinematic) {
        // The linear factor scales each axis, so an axis with factor 0 gets no velocity. Bullet
        // does not apply it in this setter, nor does the setter wake a sleeping body, hence the
        // activate call.
        rb->setLinearVelocity(ToBt(v) * rb->getLinearFactor());
        rb->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    if (btRigidBody* rb = Live(_body)) return FromBt(rb->getAngularVelocity());
    return _angularVelocity;
}

// Scales the whole vector down to the limit, which keeps the spin axis: with a limit of 7, (0, 14,
// 0) is multiplied by 0.5 and becomes (0, 7, 0). The len > 0 test avoids dividing by zero.
void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (!CheckFinite(*this, w, "angular velocity")) return;
    const float len = glm::length(w);
    const Vector3 clamped = len > _maxAngularVelocity && len > 0 ? w * (_maxAngularVelocity / len) : w;
    _angularVelocity = clamped;
    if (btRigidBody* rb = Live(_body); rb && !_isKinematic) {
        rb->setAngularVelocity(ToBt(clamped) * rb->getAngularFactor());
        rb->activate(true);
    }
}

Vector3 Rigidbody::position() const {
    if (btRigidBody* rb = Live(_body)) return FromBt(rb->getWorldTransform().getOrigin());
    return transform().position();
}

Quaternion Rigidbody::rotation() const {
    if (btRigidBody* rb = Live(_body)) return FromBt(rb->getWorldTransform().getRotation());
    return transform().rotation();
}

// Teleports at once, so the body's own position reads back what was set before the next step.
void Rigidbody::SetPosition(const Vector3& p) {
    if (!CheckFinite(*this, p, "position")) return;
    transform().SetPosition(p);
    if (btRigidBody* rb = Live(_body)) {
        // Starts from the current pose so that the rotation is kept; only the origin is replaced.
        btTransform pose = rb->getWorldTransform();
        pose.setOrigin(ToBt(transform().position()));
        Teleport(*rb, pose);
        _body->worldPos = transform().position();
    }
}

void Rigidbody::SetRotation(const Quaternion& q) {
    if (!CheckFinite(*this, q, "rotation")) return;
    transform().SetRotation(q);
    if (btRigidBody* rb = Live(_body)) {
        btTransform pose = rb->getWorldTransform();
        pose.setRotation(ToBt(transform().rotation()));
        Teleport(*rb, pose);
        _body->worldRot = transform().rotation();
    }
}

// With a body, the target is only recorded and the transform stays put for now; a second call
// before it is used replaces the first.
void Rigidbody::MovePosition(const Vector3& p) {
    if (!CheckFinite(*this, p, "position")) return;
    if (!_body) {
        transform().SetPosition(p);
        return;
    }
    _body->hasMovePosition = true;
    _body->movePosition = p;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    if (!CheckFinite(*this, q, "rotation")) return;
    if (!_body) {
        transform().SetRotation(q);
        return;
    }
    _body->hasMoveRotation = true;
    // Normalized because only a unit quaternion is a pure rotation.
    _body->moveRotation = glm::normalize(q);
}

// Outside the world, Impulse and VelocityChange add to the stored velocity, while Force and
// Acceleration are dropped since they need a step to act over. An impulse of 10 on mass 2 adds 5.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!CheckFinite(*this, force, "force")) return;
    btRigidBody* rb = Live(_body);
    if (_isKinematic) return;
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            if (rb) rb->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Multiplying by mass cancels Bullet's later division, so the acceleration is the same
            // for any mass.
            if (rb) rb->applyCentralForce(f * _mass);
            break;
        case ForceMode::Impulse:
            if (rb)
                rb->applyCentralImpulse(f);
            else
                _velocity += force / _mass;
            break;
        case ForceMode::VelocityChange:
            if (rb)
                rb->setLinearVelocity(rb->getLinearVelocity() + f * rb->getLinearFactor());
            else
                _velocity += force;
            break;
    }
    if (rb) rb->activate(true);
}

// Turns the vector from the body's axes into world axes, which AddForce expects.
void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!CheckFinite(*this, torque, "torque")) return;
    btRigidBody* rb = Live(_body);
    if (_isKinematic) return;
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            if (rb) rb->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // Applied at once as one fixed step's worth of velocity, without using the inertia: 50
            // over a 0.02 step adds 1 radian per second. Going through SetAngularVelocity keeps
            // the speed limit and also works outside the world.
            SetAngularVelocity(angularVelocity() + torque * Time::fixedDeltaTime());
            break;
        case ForceMode::Impulse:
            if (rb) rb->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            SetAngularVelocity(angularVelocity() + torque);
            break;
    }
    if (rb) rb->activate(true);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& pos, ForceMode mode) {
    if (!CheckFinite(*this, force, "force") || !CheckFinite(*this, pos, "position")) return;
    btRigidBody* rb = Live(_body);
    if (!rb || _isKinematic) return;
    // Bullet takes the offset from the centre of mass in world axes. A force (0, 10, 0) at offset
    // (1, 0, 0) also yields torque (0, 0, 10).
    const btVector3 rel = ToBt(pos) - rb->getCenterOfMassPosition();
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            rb->applyForce(f, rel);
            break;
        case ForceMode::Acceleration:
            rb->applyForce(f * _mass, rel);
            break;
        case ForceMode::Impulse:
            rb->applyImpulse(f, rel);
            break;
        case ForceMode::VelocityChange:
            rb->applyImpulse(f * _mass, rel);
            break;
    }
    rb->activate(true);
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* rb = Live(_body);
    return rb && rb->getActivationState() == ISLAND_SLEEPING;
}

// Velocities are cleared first so the body does not resume old motion on waking. The state is
// forced because Bullet's plain setter ignores the change when deactivation is disabled.
void Rigidbody::Sleep() {
    btRigidBody* rb = Live(_body);
    if (!rb || _isKinematic) return;
    rb->setLinearVelocity(btVector3(0, 0, 0));
    rb->setAngularVelocity(btVector3(0, 0, 0));
    rb->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (btRigidBody* rb = Live(_body)) rb->activate(true);
}

}  // namespace engine
