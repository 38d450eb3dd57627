/*
 * Clips and mixer groups are registered as assets, while the source, being a behaviour, is
 * registered as a component.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterAudioTypes() {
    RegisterAsset<AudioClip>("AudioClip");
    RegisterAsset<AudioMixerGroup>("AudioMixerGroup");
    RegisterComponent<AudioSource>("AudioSource");
}

}  // namespace engine
