#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/scene/Reflect.h"

namespace engine {

namespace physics_detail {
struct Body;
struct Access;
}  // namespace physics_detail

enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

// Position and rotation locks, combinable as bits.
enum RigidbodyConstraints : int {
    kFreezeNone = 0,
    kFreezePositionX = 2,
    kFreezePositionY = 4,
    kFreezePositionZ = 8,
    kFreezeRotationX = 16,
    kFreezeRotationY = 32,
    kFreezeRotationZ = 64,
    kFreezePosition = 14,
    kFreezeRotation = 112,
    kFreezeAll = 126,
};

ENGINE_ENUM(RigidbodyInterpolation, int, None = 0, Interpolate = 1, Extrapolate = 2)

// A simulated body. Its colliders are those on its object and on children without a body of their
// own. Velocities are in units and radians per second; setting one takes effect at once,
// whatever the mass.
class Rigidbody final : public Behaviour {
public:
    float mass() const { return _mass; }
    void SetMass(float mass);
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    int constraints() const { return _constraints; }
    void SetConstraints(int constraints);
    bool freezeRotation() const { return (_constraints & kFreezeRotation) == kFreezeRotation; }
    void SetFreezeRotation(bool freeze);
    RigidbodyInterpolation interpolation() const { return _interpolation; }
    void SetInterpolation(RigidbodyInterpolation i) { _interpolation = i; }
    float maxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float v);
    float sleepThreshold() const { return _sleepThreshold; }
    void SetSleepThreshold(float v);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& w);
    Vector3 position() const;
    Quaternion rotation() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // Moves a kinematic body through the next step (contacts see it travel); a dynamic body is placed.
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& q);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("mass", _mass);
        v("drag", _drag);
        v("angularDrag", _angularDrag);
        v("useGravity", _useGravity);
        v("isKinematic", _isKinematic);
        v("constraints", _constraints);
        v("interpolation", _interpolation);
        v("maxAngularVelocity", _maxAngularVelocity);
        v("sleepThreshold", _sleepThreshold);
    }

private:
    friend struct physics_detail::Access;
    void SettingsChanged();

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    int _constraints = kFreezeNone;
    RigidbodyInterpolation _interpolation = RigidbodyInterpolation::None;
    float _maxAngularVelocity = 7;
    float _sleepThreshold = 0.005f;
    // Kept while the body is out of the world, so values set on an inactive object stay.
    Vector3 _velocity{0, 0, 0};
    Vector3 _angularVelocity{0, 0, 0};
    physics_detail::Body* _body = nullptr;
};

}  // namespace engine
