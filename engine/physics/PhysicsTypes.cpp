/*
 * Ties the 3D and 2D physics component classes to the names they are registered under.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

// The template takes each class explicitly, so a new physics component needs its header included
// above and a line here with its name.
void RegisterPhysicsTypes() {
    RegisterComponent<Rigidbody>("Rigidbody");
    RegisterComponent<BoxCollider>("BoxCollider");
    RegisterComponent<SphereCollider>("SphereCollider");
    RegisterComponent<CapsuleCollider>("CapsuleCollider");
    RegisterComponent<MeshCollider>("MeshCollider");
    RegisterComponent<CircleCollider2D>("CircleCollider2D");
    RegisterComponent<BoxCollider2D>("BoxCollider2D");
    RegisterComponent<ConstantForce>("ConstantForce");
}

}  // namespace engine
