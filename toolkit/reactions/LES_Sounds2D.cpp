/*
 * Sends a container's clip to the shared audio manager, with the container's own settings if it
 * overrides the defaults; a container without a clip is ignored.
 */
#include "toolkit/reactions/LES_Sounds2D.h"

#include "toolkit/audio/AudioManager2D.h"

namespace Quarn::Events::Components {

void LES_Sounds2D::OnLocalEventRecieved(SoundContainer& container) {
    if (!container.audioClip) return;
    auto manager = Audio::AudioManager2D::Instance();
    if (container.overrideDefaultSettings)
        manager->PlayOneShot(container.audioClip, container.settins);
    else
        manager->PlayOneShot(container.audioClip);
}

}  // namespace Quarn::Events::Components
