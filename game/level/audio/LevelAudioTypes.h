#pragma once

namespace Gorvane {

// Registers the audio manager, its clip data and the settings panel types. Idempotent.
void RegisterLevelAudioTypes();

}  // namespace Gorvane
