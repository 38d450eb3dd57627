#pragma once
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ptr.h"

namespace Quarn::Audio {

// How a 2D clip plays: its mixer group (none for the default output), one-shot volume scale and the
// source's priority (a larger value is cut off sooner).
struct AudioSettings {
    engine::Ptr<engine::AudioMixerGroup> output;
    float volume = 1.0f;
    std::int16_t priority = 128;

    static AudioSettings Default() { return {}; }

    template <class V>
    void Fields(V& v) {
        v("output", output);
        v("volume", volume);
        v("priority", priority);
    }
};

struct AudioData {
    engine::Ptr<engine::AudioClip> audioClip;
    AudioSettings settings;

    template <class V>
    void Fields(V& v) {
        v("audioClip", audioClip);
        v("settings", settings);
    }
};

}  // namespace Quarn::Audio
