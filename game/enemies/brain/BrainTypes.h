#pragma once

namespace Gorvane {

// Registers the brain boss's component types and its soldiers' clip events.
void RegisterBrainTypes();

}  // namespace Gorvane
