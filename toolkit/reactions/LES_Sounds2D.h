/*
 * Holds the clip and optional play settings for one sound reaction, and declares the listener that
 * receives them when an event is raised.
 */
#pragma once
#include "engine/audio/AudioClip.h"
#include "toolkit/audio/AudioSettings.h"
#include "toolkit/events/LESContainerBase.h"
#include "toolkit/events/LESListenerBase.h"

namespace Quarn::Events::Components {

struct SoundContainer : LESContainerBase {
    engine::Ptr<engine::AudioClip> audioClip;
    bool overrideDefaultSettings = false;
    // Takes effect only when overrideDefaultSettings is true; otherwise the manager is called
    // without settings.
    Audio::AudioSettings settins;

    template <class V>
    void Fields(V& v) {
        LESEventSelector::Fields(v);
        v("audioClip", audioClip);
        v("overrideDefaultSettings", overrideDefaultSettings);
        v("settins", settins);
    }
};

// Plays a clip through the 2D sound manager when its value is raised.
class LES_Sounds2D : public LESListenerBase<SoundContainer> {
public:
    void OnLocalEventRecieved(SoundContainer& container) override;
};

}  // namespace Quarn::Events::Components
