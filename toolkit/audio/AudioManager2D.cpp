/*
 * Plays 2D one-shots through audio sources that it adds to its own object and reuses. Init loads
 * the per-clip defaults and may create their sources ahead of time; otherwise GetSource makes one
 * on first use. The PlayOneShot calls look up settings where none are given, then go through
 * GetSource.
 */
#include "toolkit/audio/AudioManager2D.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "toolkit/utils/HashCodeUtils.h"

namespace Quarn::Audio {

void AudioManager2D::Awake() {
    if (!RegisterInstance()) return;
    Init();
}

void AudioManager2D::Init() {
    for (const AudioData& data : defaultAudioSettings) {
        if (!data.audioClip) continue;
        const int id = data.audioClip->GetInstanceID();
        // The first entry for a clip wins; later ones are reported and dropped, settings included.
        if (idToData.contains(id)) {
            engine::Debug::LogWarning("AudioManager - contains duplicate clips");
            continue;
        }
        if (preCreateSources) GetSource(data.audioClip, data.settings);
        idToData.emplace(id, data.settings);
    }
}

std::int64_t AudioManager2D::SourceKey(const engine::AudioClip& clip, const AudioSettings& settings) {
    // Volume and priority are left out of the key, so calls that differ only in these share one
    // source.
    const engine::AudioMixerGroup* group = settings.output.get();
    return Utils::HashCodeUtils::HashTwoInts(clip.GetInstanceID(), group ? group->GetInstanceID() : 0);
}

engine::Ptr<engine::AudioSource> AudioManager2D::GetSource(const engine::Ptr<engine::AudioClip>& clip,
                                                           const AudioSettings& settings) {
    if (!clip) return {};
    const std::int64_t key = SourceKey(*clip, settings);
    // A found source is returned as it is, so it keeps the priority of the call that created it.
    // An entry whose source is gone falls through and is replaced under the same key.
    if (auto it = sources.find(key); it != sources.end() && it->second) return it->second;
    engine::Ptr<engine::AudioSource> source = gameObject().AddComponent<engine::AudioSource>();
    source->SetOutputAudioMixerGroup(settings.output);
    source->SetPriority(settings.priority);
    source->SetPlayOnAwake(false);
    sources[key] = source;
    return source;
}

void AudioManager2D::PlayOneShot(const engine::Ptr<engine::AudioClip>& clip, const AudioSettings& settings) {
    if (!clip) return;
    if (auto source = GetSource(clip, settings)) source->PlayOneShot(clip, settings.volume);
}

void AudioManager2D::PlayOneShot(const engine::Ptr<engine::AudioClip>& clip) {
    // Checked here as well because SettingsOf takes a reference.
    if (!clip) return;
    PlayOneShot(clip, SettingsOf(*clip));
}

AudioSettings AudioManager2D::SettingsOf(const engine::AudioClip& clip) const {
    auto it = idToData.find(clip.GetInstanceID());
    return it != idToData.end() ? it->second : AudioSettings::Default();
}

void AudioManager2D::StopAll() {
    for (auto& [key, source] : sources)
        if (source) source->Stop();
}

}  // namespace Quarn::Audio
