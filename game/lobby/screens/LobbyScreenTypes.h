#pragma once

namespace Gorvane {

// The lobby's full-screen screens: new best merge, merge level, new grid. Idempotent.
void RegisterLobbyScreenTypes();

}  // namespace Gorvane
