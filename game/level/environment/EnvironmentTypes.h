#pragma once

namespace Gorvane::Level::Environment {

// Registers the roofs, doors, material switchers, sky sphere and environment presets. Idempotent.
void RegisterEnvironmentTypes();

}  // namespace Gorvane::Level::Environment
