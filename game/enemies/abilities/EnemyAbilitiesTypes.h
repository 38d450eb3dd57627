#pragma once

namespace Gorvane {

// Registers the enemy abilities' component types.
void RegisterEnemyAbilitiesTypes();

}  // namespace Gorvane
