#pragma once

namespace Gorvane {

// Registers the unit base, the hero and their parts under the names data files use. Idempotent.
void RegisterHeroTypes();

}  // namespace Gorvane
