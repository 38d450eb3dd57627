#pragma once

namespace Gorvane {

// Registers the component and asset types of the level: the level manager, floating reward texts,
// difficulty selection, coins and pickups. Idempotent.
void RegisterLevelTypes();

}  // namespace Gorvane
