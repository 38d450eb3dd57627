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

AudioSystem::AudioSystem() {
    World::Current()->WatchComponents<AudioSource>(*this);
}

void AudioSystem::OnDestroying(Object& o) {
    Remove(static_cast<AudioSource&>(o));
}

void AudioSystem::Update() {
    // Sound runs on the real clock: a paused game (time scale 0) still finishes its sounds.
    const float dt = Time::unscaledDeltaTime();
    _sources.ForEach([dt](AudioSource& s) { s.Advance(dt); });
}

}  // namespace engine
