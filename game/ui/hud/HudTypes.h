#pragma once

namespace Gorvane::UI {

// Registers the in-level HUD's component and asset types under the names data files use. Idempotent.
void RegisterHudTypes();

}  // namespace Gorvane::UI
