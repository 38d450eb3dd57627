/*
 * Holds the two assets an audio source works with. A clip supplies the length its playback is
 * timed against, and a mixer group supplies a volume and mute flag that enter the source's
 * effective volume.
 */
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"

namespace engine {

// A sound: its name and length. The samples are not held headless.
class AudioClip : public Object {
public:
    AudioClip() = default;
    AudioClip(std::string name, float length) : _length(length) { SetName(std::move(name)); }
    static Ptr<AudioClip> Create(std::string name, float length);

    float length() const { return _length; }
    int frequency() const { return _frequency; }

    template <class V>
    void Fields(V& v) {
        v("length", _length);
        v("frequency", _frequency);
    }

private:
    float _length = 1;
    int _frequency = 44100;
};

// A mixer channel that sources route into; its volume scales theirs.
class AudioMixerGroup : public Object {
public:
    AudioMixerGroup() = default;
    explicit AudioMixerGroup(std::string name, float volume = 1) : _volume(volume) {
        SetName(std::move(name));
    }
    static Ptr<AudioMixerGroup> Create(std::string name, float volume = 1);

    float volume() const { return _volume; }
    // Clamped to 0..1, so a group can lower its sources but not boost them: 1.5 is stored as 1.
    void SetVolume(float v) { _volume = Mathf01(v); }
    bool muted() const { return _muted; }
    // Leaves _volume untouched, so unmuting brings back the former level.
    void SetMuted(bool m) { _muted = m; }

    template <class V>
    void Fields(V& v) {
        // The mute flag is not visited, so it stays runtime state.
        v("volume", _volume);
    }

private:
    static float Mathf01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
    float _volume = 1;
    bool _muted = false;
};

}  // namespace engine
