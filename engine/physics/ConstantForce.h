#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {

class Rigidbody;

// Pushes the rigid body on its own object every fixed step while enabled: forces and torques in
// world space and in the body's own space, all as continuous forces (mass matters).
class ConstantForce final : public Behaviour {
public:
    const Vector3& force() const { return _force; }
    void SetForce(const Vector3& f) { _force = f; }
    const Vector3& relativeForce() const { return _relativeForce; }
    void SetRelativeForce(const Vector3& f) { _relativeForce = f; }
    const Vector3& torque() const { return _torque; }
    void SetTorque(const Vector3& t) { _torque = t; }
    const Vector3& relativeTorque() const { return _relativeTorque; }
    void SetRelativeTorque(const Vector3& t) { _relativeTorque = t; }

    void Awake() override;
    void FixedUpdate() override;

    template <class V>
    void Fields(V& v) {
        v("force", _force);
        v("relativeForce", _relativeForce);
        v("torque", _torque);
        v("relativeTorque", _relativeTorque);
    }

private:
    Vector3 _force{0, 0, 0};
    Vector3 _relativeForce{0, 0, 0};
    Vector3 _torque{0, 0, 0};
    Vector3 _relativeTorque{0, 0, 0};
    Ptr<Rigidbody> _body;
};

}  // namespace engine
