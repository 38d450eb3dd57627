#pragma once

namespace Gorvane::UI {

// Registers the win reward panel's parts and the result content under the names data files use.
// Idempotent.
void RegisterWinPanelTypes();

}  // namespace Gorvane::UI
