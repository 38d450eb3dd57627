#pragma once
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/tween/Tween.h"
#include "game/level/audio/SettingsType.h"
#include "game/level/audio/SongType.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace Gorvane {

class AudioData;

// Plays the effects, the merge sound and the music, and holds the player's music, sound and haptic
// switches. One lives for the whole run; everyone reaches it through Instance().
class AudioManager : public engine::Behaviour {
public:
    static engine::Ptr<AudioManager> Instance() { return s_instance; }

    // Master switch of effects and music (the lobby writes it from the remote configuration); while 0
    // nothing plays.
    int EnableAudio() const { return _enableAudio; }
    void SetEnableAudio(int enable) { _enableAudio = enable; }
    bool HapticOn() const { return _hapticOn; }

    // Every clip of the kind, each on the first idle effect source; skipped when all three play.
    void PlaySong(SongType type);
    // The merge sound, pitched up by the merged item's level (0 for the first level).
    void PlayOnMerge(int levelMerge);
    // Fades the music in and plays it, or fades it out and stops it.
    void PlayMusic(bool play);
    // Applies a switch and stores it.
    void SetSettings(SettingsType type, int state);
    // The stored int `id`, created with 1 when missing.
    static int GetSave(std::string_view id);

    void Awake() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("_audioData", _audioData);
        v("_audioSource", _audioSource);
        v("_secondAudioSource", _secondAudioSource);
        v("_thirdAudioSource", _thirdAudioSource);
        v("_mergeSource", _mergeSource);
        v("_backgroundMusic", _backgroundMusic);
        v("_pitchOffset", _pitchOffset);
    }

private:
    static inline engine::Ptr<AudioManager> s_instance;

    engine::Ptr<AudioData> _audioData;
    engine::Ptr<engine::AudioSource> _audioSource;
    engine::Ptr<engine::AudioSource> _secondAudioSource;
    engine::Ptr<engine::AudioSource> _thirdAudioSource;
    engine::Ptr<engine::AudioSource> _mergeSource;
    engine::Ptr<engine::AudioSource> _backgroundMusic;
    float _pitchOffset = 0.1f;
    int _soundState = 1;
    int _musicState = 1;
    int _hapticState = 1;
    bool _play = false;  // the music was playing when it was switched off
    int _enableAudio = 0;
    bool _hapticOn = false;
    engine::Tween _musicFade;
};

}  // namespace Gorvane
