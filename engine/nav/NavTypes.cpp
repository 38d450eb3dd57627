/*
 * Registers the navigation components, each under a name equal to its class name; the full class
 * definitions are needed here as template arguments.
 */
#include "engine/nav/NavTypes.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterNavTypes() {
    RegisterComponent<NavMeshAgent>("NavMeshAgent");
    RegisterComponent<NavMeshObstacle>("NavMeshObstacle");
    RegisterComponent<NavMeshSource>("NavMeshSource");
}

}  // namespace engine
