#pragma once
#include <vector>

#include "engine/core/DenseList.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays clips. Headless: playing advances a clock and every play is recorded by the AudioSystem.
// A disabled source does not play.
class AudioSource : public Behaviour {
public:
    Ptr<AudioClip> clip() const { return _clip; }
    void SetClip(Ptr<AudioClip> c);
    float volume() const { return _volume; }
    void SetVolume(float v);
    float pitch() const { return _pitch; }
    void SetPitch(float p);
    bool loop() const { return _loop; }
    void SetLoop(bool l) { _loop = l; }
    bool mute() const { return _mute; }
    void SetMute(bool m) { _mute = m; }
    float spatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float b) { _spatialBlend = b; }
    int priority() const { return _priority; }
    void SetPriority(int p) { _priority = p < 0 ? 0 : (p > 256 ? 256 : p); }
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool p) { _playOnAwake = p; }
    Ptr<AudioMixerGroup> outputAudioMixerGroup() const { return _output; }
    void SetOutputAudioMixerGroup(Ptr<AudioMixerGroup> g) { _output = g; }

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip once over whatever plays, at volume × volumeScale.
    void PlayOneShot(Ptr<AudioClip> clip, float volumeScale = 1);
    // True while the main clip or a one-shot still sounds.
    bool isPlaying() const { return _playing || !_oneShots.empty(); }
    float time() const { return _time; }
    void SetTime(float t) { _time = t; }
    // The volume a listener hears: the source's volume times its group's, 0 when muted.
    float EffectiveVolume(float scale = 1) const;

    // Advances the clocks (the audio system calls it each frame).
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("clip", _clip);
        v("volume", _volume);
        v("pitch", _pitch);
        v("loop", _loop);
        v("mute", _mute);
        v("spatialBlend", _spatialBlend);
        v("priority", _priority);
        v("playOnAwake", _playOnAwake);
        v("outputAudioMixerGroup", _output);
    }

private:
    friend DenseSlot& DenseSlotOf(AudioSource& s, DefaultDenseTag) { return s._slot; }

    DenseSlot _slot;  // its place among the audio system's sources
    Ptr<AudioClip> _clip;
    Ptr<AudioMixerGroup> _output;
    float _volume = 1;
    float _pitch = 1;
    float _spatialBlend = 0;
    float _time = 0;
    int _priority = 128;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;
    bool _playing = false;
    bool _paused = false;
    std::vector<float> _oneShots;  // time left of each overlapping one-shot
};

}  // namespace engine
