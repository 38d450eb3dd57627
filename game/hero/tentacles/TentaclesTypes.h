#pragma once

namespace Gorvane {

// The tentacles' components, for data files; idempotent.
void RegisterTentaclesTypes();

}  // namespace Gorvane
