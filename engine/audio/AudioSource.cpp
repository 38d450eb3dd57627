/*
 * Keeps playback as a clock: Play, Pause, UnPause and Stop switch the _playing and _paused flags,
 * and Advance moves _time only while _playing is set. One-shots run beside it as a list of
 * remaining times, which Pause does not touch and Stop clears. Enabling adds the source to the
 * AudioSystem, which drives Advance and logs what Play and PlayOneShot start; disabling stops and
 * removes it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

void AudioSource::SetClip(Ptr<AudioClip> c) {
    _clip = c;
    _time = 0;
}

void AudioSource::SetPitch(float p) {
    if (!std::isfinite(p)) {
        Debug::LogWarning("AudioSource on '{0}': pitch must be finite; kept {1}", gameObject().name(),
                          _pitch);
        return;
    }
    _pitch = p;
}

void AudioSource::SetVolume(float v) {
    _volume = Mathf::Clamp01(v);
}

float AudioSource::EffectiveVolume(float scale) const {
    if (_mute) return 0;
    float v = _volume * scale;
    // Volume 0.5 with scale 0.8 in a group at 0.5 gives 0.2.
    if (const AudioMixerGroup* g = _output.get()) v = g->muted() ? 0 : v * g->volume();
    return v;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    if (!_clip) {
        Debug::LogWarning("AudioSource on '{0}' has no clip to play", gameObject().name());
        return;
    }
    _playing = true;
    _paused = false;
    _time = 0;
    AudioSystem::Instance().Record({static_cast<float>(Time::unscaledTime()), _clip->name(),
                                    _output ? _output->name() : std::string(), EffectiveVolume(), false,
                                    Ptr<AudioSource>(this)});
}

void AudioSource::Stop() {
    _playing = false;
    _paused = false;
    _time = 0;
    _oneShots.clear();
}

void AudioSource::Pause() {
    if (!_playing) return;
    _playing = false;
    _paused = true;
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    _playing = true;
}

void AudioSource::PlayOneShot(Ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning("PlayOneShot was called with a null audio clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    // Pitch is read once here, so later changes do not alter the time left. A 2 s clip at pitch
    // -0.5 lasts 4 s; the 0.01 floor keeps pitch 0 from dividing by zero.
    _oneShots.push_back(clip->length() / std::max(0.01f, std::abs(_pitch)));
    AudioSystem::Instance().Record({Time::unscaledTime(), clip->name(),
                                    _output ? _output->name() : std::string(), EffectiveVolume(volumeScale),
                                    true, Ptr<AudioSource>(this)});
}

void AudioSource::Advance(float dt) {
    for (float& left : _oneShots)
        left -= dt;
    _oneShots.erase(std::remove_if(_oneShots.begin(), _oneShots.end(), [](float l) { return l <= 0; }),
                    _oneShots.end());
    if (!_playing || !_clip) return;
    // A negative pitch also runs the clock forward, so the end test below works for either sign.
    _time += dt * std::abs(_pitch);
    const float length = _clip->length();
    if (_time < length) return;
    // A looping clip of length 0 ends like a plain one, because fmod by zero gives NaN.
    if (_loop && length > 0) {
        // fmod, not repeated subtraction: a very short clip would never get below its length.
        _time = std::fmod(_time, length);
    } else {
        _playing = false;
        _time = 0;
    }
}

void AudioSource::OnEnable() {
    AudioSystem::Instance().Add(*this);
    // Disabling stopped the source, so enabling it again starts the clip from 0.
    if (_playOnAwake && _clip && !_playing) Play();
}

void AudioSource::OnDisable() {
    Stop();
    // Instance() dereferences the current world unchecked, so the null case is handled here
    // instead.
    if (World* w = World::Current()) w->GetSystem<AudioSystem>().Remove(*this);
}

}  // namespace engine
