#pragma once

namespace Gorvane::Level {

// Registers the traps and the damaging obstacles with their animation controller. Idempotent.
void RegisterHazardsTypes();

}  // namespace Gorvane::Level
