#pragma once

namespace Gorvane {

// The lobby's tutorials: the first-run tutorial, the hand, the dynamic hints, the grids tutorial.
// Idempotent.
void RegisterTutorialTypes();

}  // namespace Gorvane
