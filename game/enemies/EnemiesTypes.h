#pragma once

namespace Gorvane {

// Registers the enemy unit's component types, its hub events and its models' animation events.
void RegisterEnemiesTypes();

}  // namespace Gorvane
