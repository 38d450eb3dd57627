#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"

namespace HyperUtils {

// A snapshot of a physical body's settings and motion, kept as a tuning asset.
class RigidbodyState : public engine::Object {
public:
    // Records the body's values in field order.
    void RemRigidbody(const engine::Rigidbody& body);
    // Writes them back in the same order; the world centre of mass is only a record.
    void SetRigidbody(engine::Rigidbody& body) const;

    template <class V>
    void Fields(V& v) {
        v("velocity", velocity);
        v("angularVelocity", angularVelocity);
        v("drag", drag);
        v("angularDrag", angularDrag);
        v("mass", mass);
        v("useGravity", useGravity);
        v("isKinematic", isKinematic);
        v("freezeRotation", freezeRotation);
        v("centerOfMass", centerOfMass);
        v("worldCenterOfMass", worldCenterOfMass);
        v("detectCollisions", detectCollisions);
        v("position", position);
        v("rotation", rotation);
        v("interpolation", interpolation);
        v("solverIterationCount", solverIterationCount);
        v("sleepVelocity", sleepVelocity);
        v("maxAngularVelocity", maxAngularVelocity);
        v("constraints", constraints);
    }

    engine::Vector3 velocity{0, 0, 0};
    engine::Vector3 angularVelocity{0, 0, 0};
    float drag = 0;
    float angularDrag = 0.05f;
    float mass = 1;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;
    // Our bodies have no centre-of-mass offset, collision switch or solver count: these are kept as
    // recorded so an asset round-trips, and not applied.
    engine::Vector3 centerOfMass{0, 0, 0};
    engine::Vector3 worldCenterOfMass{0, 0, 0};
    bool detectCollisions = true;
    engine::Vector3 position{0, 0, 0};
    engine::Quaternion rotation{1, 0, 0, 0};
    engine::RigidbodyInterpolation interpolation = engine::RigidbodyInterpolation::None;
    int solverIterationCount = 6;
    float sleepVelocity = 0.005f;
    float maxAngularVelocity = 7;
    int constraints = engine::kFreezeNone;
};

}  // namespace HyperUtils
