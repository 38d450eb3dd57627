#pragma once

namespace Gorvane {

// Registers the level's camera components. Idempotent.
void RegisterCameraTypes();

}  // namespace Gorvane
