#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem& AudioSystem::Instance() {
    return World::Current()->GetSystem<AudioSystem>();
}

int AudioSystem::CountPlayed(std::string_view clip) const {
    return static_cast<int>(
        std::count_if(_played.begin(), _played.end(), [&](const PlayedSound& s) { return s.clip == clip; }));
}

void AudioSystem::Add(AudioSource* s) {
    if (std::find(_sources.begin(), _sources.end(), s) == _sources.end()) _sources.push_back(s);
}

void AudioSystem::Remove(const Object* s) {
    _sources.erase(std::remove_if(_sources.begin(), _sources.end(), [&](AudioSource* x) { return x == s; }),
                   _sources.end());
}

void AudioSystem::Update() {
    // Sound runs on the real clock: a paused game (time scale 0) still finishes its sounds.
    const float dt = Time::unscaledDeltaTime();
    for (std::size_t i = 0; i < _sources.size(); ++i)
        _sources[i]->Advance(dt);
}

}  // namespace engine
