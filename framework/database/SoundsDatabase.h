/*
 * Keeps a list of clip and kind pairs that a visitor fills through Fields and readers get as a
 * const list.
 */
#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "framework/managers/SoundCollection.h"

namespace HyperFramework::Database {

// Tuning asset: the framework's sound clips by kind.
class SoundsDatabase : public engine::Object {
public:
    // A new entry starts as GameOver with no clip, so an entry whose kind is never written counts
    // as a GameOver sound.
    struct SoundData {
        engine::Ptr<engine::AudioClip> AudioClip;
        SoundCollection SoundType = SoundCollection::GameOver;

        template <class V>
        void Fields(V& v) {
            v("AudioClip", AudioClip);
            v("SoundType", SoundType);
        }
    };

    const std::vector<SoundData>& Data() const { return _data; }

    template <class V>
    void Fields(V& v) {
        v("_data", _data);
    }

private:
    std::vector<SoundData> _data;
};

}  // namespace HyperFramework::Database
