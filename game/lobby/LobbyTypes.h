#pragma once

namespace Gorvane {

// The merge lobby's component and asset types, its local hub events and its profile records.
// Idempotent.
void RegisterLobbyTypes();

}  // namespace Gorvane
