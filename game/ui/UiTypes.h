#pragma once

namespace Gorvane {

// Registers every component and asset type of the game's UI under the names data files use: the
// reward panel and button, the no-adverts notice, the loading widget, and the level and lobby
// widgets. Idempotent.
void RegisterUiTypes();

}  // namespace Gorvane
