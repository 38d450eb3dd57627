#pragma once

namespace Gorvane {

// Registers the enemy behaviours and their range triggers.
void RegisterEnemyBehavioursTypes();

}  // namespace Gorvane
