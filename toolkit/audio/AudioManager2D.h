#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "toolkit/audio/AudioSettings.h"
#include "toolkit/singleton/SingletonSceneObject.h"

namespace Quarn::Audio {

// Plays clips without position: one source per distinct (clip, mixer group), made on this object
// and never removed, with per-clip default settings from the editor.
class AudioManager2D : public Singleton::SingletonSceneObject<AudioManager2D> {
public:
    void Awake() override;
    void Init();

    // The volume of the settings is not applied to the source; one-shots scale by it.
    engine::Ptr<engine::AudioSource> GetSource(const engine::Ptr<engine::AudioClip>& clip,
                                               const AudioSettings& settings);
    void PlayOneShot(const engine::Ptr<engine::AudioClip>& clip, const AudioSettings& settings);
    void PlayOneShot(const engine::Ptr<engine::AudioClip>& clip);
    void StopAll();

    // The clip's registered settings, or the defaults.
    AudioSettings SettingsOf(const engine::AudioClip& clip) const;
    int SourcesCount() const { return static_cast<int>(sources.size()); }

    template <class V>
    void Fields(V& v) {
        v("preCreateSources", preCreateSources);
        v("defaultAudioSettings", defaultAudioSettings);
    }

    bool preCreateSources = true;
    std::vector<AudioData> defaultAudioSettings;

private:
    static std::int64_t SourceKey(const engine::AudioClip& clip, const AudioSettings& settings);

    std::unordered_map<int, AudioSettings> idToData;
    std::unordered_map<std::int64_t, engine::Ptr<engine::AudioSource>> sources;
};

}  // namespace Quarn::Audio
