#pragma once

namespace engine {

// Registers the physics components with the component registry. Idempotent.
void RegisterPhysicsTypes();

}  // namespace engine
