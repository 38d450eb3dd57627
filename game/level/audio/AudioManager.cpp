#include "game/level/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTweens.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/level/audio/AudioData.h"

namespace Gorvane {

namespace {
constexpr float kEffectVolume = 0.45f;
constexpr float kEnemyDeathVolume = 0.15f;
constexpr float kMusicVolume = 0.5f;
constexpr float kMusicFade = 0.75f;

bool Idle(const engine::Ptr<engine::AudioSource>& source) {
    return source && !source->isPlaying();
}

// A switched-off source takes the clip and stays silent, as a disabled source does.
void PlayOn(engine::AudioSource& source, const engine::Ptr<engine::AudioClip>& clip) {
    source.SetClip(clip);
    if (source.isActiveAndEnabled() && clip) source.Play();
}
}  // namespace

void AudioManager::Awake() {
    if (s_instance && s_instance.get() != this) {
        // The first one keeps the run's settings and sources; a second would take them over.
        engine::Debug::LogWarning("AudioManager: one already exists, the one on '{0}' is destroyed",
                                  gameObject().name());
        engine::Destroy(engine::Ptr<engine::GameObject>(&gameObject()));
        return;
    }
    s_instance = engine::Ptr<AudioManager>(this);
    // Placed under a kept root it lives with it; on its own it keeps itself.
    if (transform().parentRaw() == nullptr) engine::DontDestroyOnLoad(&gameObject());

    _soundState = GetSave(SettingsKey(SettingsType::Sounds));
    _musicState = GetSave(SettingsKey(SettingsType::Music));
    _hapticState = GetSave(SettingsKey(SettingsType::Haptic));
    SetSettings(SettingsType::Sounds, _soundState);
    SetSettings(SettingsType::Music, _musicState);
    _hapticOn = _hapticState != 0;
}

void AudioManager::OnDestroy() {
    if (s_instance.get() == this) s_instance = nullptr;
}

int AudioManager::GetSave(std::string_view id) {
    if (!engine::PlayerPrefs::HasKey(id)) engine::PlayerPrefs::SetInt(id, 1);
    return engine::PlayerPrefs::GetInt(id, 1);
}

void AudioManager::SetSettings(SettingsType type, int state) {
    switch (type) {
        case SettingsType::Haptic:
            _hapticOn = state != 0;
            break;
        case SettingsType::Sounds:
            // The second and third effect sources stay as they are: with the first one off every
            // effect lands on it and stays silent.
            if (_audioSource) _audioSource->SetEnabled(state == 1);
            if (_mergeSource) _mergeSource->SetEnabled(state == 1);
            break;
        case SettingsType::Music:
            if (!_backgroundMusic) break;
            if (state == 1) {
                _backgroundMusic->SetEnabled(true);
                if (_play && _backgroundMusic->isActiveAndEnabled()) _backgroundMusic->Play();
            } else {
                if (_backgroundMusic->isPlaying()) _play = true;
                _backgroundMusic->SetEnabled(false);
            }
            break;
    }
    engine::PlayerPrefs::SetInt(SettingsKey(type), state);
}

void AudioManager::PlaySong(SongType type) {
    if (_enableAudio == 0 || !_audioData) return;
    const float volume = type == SongType::EnemyDeath ? kEnemyDeathVolume : kEffectVolume;
    for (const AudioData::Data& entry : _audioData->Datas()) {
        if (entry.Type != type) continue;
        if (Idle(_audioSource)) {
            _audioSource->SetVolume(volume);
            PlayOn(*_audioSource, entry.AudioClip);
        } else if (Idle(_secondAudioSource)) {
            PlayOn(*_secondAudioSource, entry.AudioClip);
        } else if (Idle(_thirdAudioSource)) {
            PlayOn(*_thirdAudioSource, entry.AudioClip);
        }
    }
}

void AudioManager::PlayOnMerge(int levelMerge) {
    if (_enableAudio == 0 || !_audioData || !_mergeSource) return;
    const float pitch = 1.0f + _pitchOffset * static_cast<float>(levelMerge);
    for (const AudioData::Data& entry : _audioData->Datas()) {
        if (entry.Type != SongType::Merge) continue;
        _mergeSource->SetPitch(pitch);
        PlayOn(*_mergeSource, entry.AudioClip);
    }
}

void AudioManager::PlayMusic(bool play) {
    if (_enableAudio == 0 || !_backgroundMusic) return;
    // One fade at a time: the end of an earlier fade-out must not stop music started since.
    _musicFade.Kill();
    engine::AudioSource& music = *_backgroundMusic;
    if (play) {
        _musicFade = engine::TweenFade(music, kMusicVolume, kMusicFade);
        if (music.isActiveAndEnabled() && music.clip()) music.Play();
        return;
    }
    const engine::Ptr<engine::AudioSource> source = _backgroundMusic;
    _musicFade = engine::TweenFade(music, 0, kMusicFade).OnComplete([source] {
        if (source) source->Stop();
    });
}

}  // namespace Gorvane
