#pragma once

namespace Gorvane::UI {

// Registers the level and lobby widgets (fade, spinner, reach ring, progress bar, captions). Idempotent.
void RegisterLevelWidgetTypes();

}  // namespace Gorvane::UI
