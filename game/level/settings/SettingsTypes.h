#pragma once

namespace Gorvane::Settings {

// Registers the game's tuning assets, their holders, the test components and the level markers
// under the names data files use. Idempotent.
void RegisterSettingsTypes();

}  // namespace Gorvane::Settings
