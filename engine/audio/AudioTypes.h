#pragma once

namespace engine {

// Registers the audio components and assets under the names data files use. Idempotent.
void RegisterAudioTypes();

}  // namespace engine
