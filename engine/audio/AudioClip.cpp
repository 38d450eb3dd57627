/*
 * Both factories pass their arguments on to AssetStore::Create, so clips and mixer groups are
 * created through the asset store.
 */
#include "engine/audio/AudioClip.h"

#include "engine/render/Asset.h"

namespace engine {

Ptr<AudioClip> AudioClip::Create(std::string name, float length) {
    return AssetStore::Create<AudioClip>(std::move(name), length);
}

Ptr<AudioMixerGroup> AudioMixerGroup::Create(std::string name, float volume) {
    return AssetStore::Create<AudioMixerGroup>(std::move(name), volume);
}

}  // namespace engine
