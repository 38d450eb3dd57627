#pragma once

namespace Quarn {

// Registers the toolkit's skin, bone-effect, window, screen and spread components for data files,
// and binds the animation events they answer. Idempotent.
void RegisterToolkitSkinsAndWindowsTypes();

}  // namespace Quarn
