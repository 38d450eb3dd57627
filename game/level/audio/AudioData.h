#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "game/level/audio/SongType.h"

namespace Gorvane {

// The effect clips by kind. A kind may have several entries; all of them play.
class AudioData : public engine::Object {
public:
    struct Data {
        SongType Type = SongType::Click;
        engine::Ptr<engine::AudioClip> AudioClip;

        template <class V>
        void Fields(V& v) {
            v("Type", Type);
            v("AudioClip", AudioClip);
        }
    };

    const std::vector<Data>& Datas() const { return _data; }

    template <class V>
    void Fields(V& v) {
        v("_data", _data);
    }

private:
    std::vector<Data> _data;
};

}  // namespace Gorvane
