#pragma once

namespace Gorvane {

// Registers every component and asset type of the game's UI under the names data files use: the
// reward panel and button, the no-adverts notice, the loading widget, the level and lobby widgets,
// and those of its folders (the HUD, the win panel's parts, the small effects). Idempotent.
void RegisterUiTypes();

}  // namespace Gorvane
