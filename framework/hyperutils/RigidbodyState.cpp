#include "framework/hyperutils/RigidbodyState.h"

#include "engine/core/Transform.h"

namespace HyperUtils {

void RigidbodyState::RemRigidbody(const engine::Rigidbody& body) {
    velocity = body.velocity();
    angularVelocity = body.angularVelocity();
    drag = body.drag();
    angularDrag = body.angularDrag();
    mass = body.mass();
    useGravity = body.useGravity();
    isKinematic = body.isKinematic();
    freezeRotation = body.freezeRotation();
    worldCenterOfMass = body.position() + body.rotation() * centerOfMass;
    position = body.position();
    rotation = body.rotation();
    interpolation = body.interpolation();
    sleepVelocity = body.sleepThreshold();
    maxAngularVelocity = body.maxAngularVelocity();
    constraints = body.constraints();
}

void RigidbodyState::SetRigidbody(engine::Rigidbody& body) const {
    body.SetVelocity(velocity);
    body.SetAngularVelocity(angularVelocity);
    body.SetDrag(drag);
    body.SetAngularDrag(angularDrag);
    body.SetMass(mass);
    body.SetUseGravity(useGravity);
    body.SetIsKinematic(isKinematic);
    body.SetFreezeRotation(freezeRotation);
    body.SetPosition(position);
    body.SetRotation(rotation);
    body.SetInterpolation(interpolation);
    body.SetSleepThreshold(sleepVelocity);
    body.SetMaxAngularVelocity(maxAngularVelocity);
    body.SetConstraints(constraints);
}

}  // namespace HyperUtils
