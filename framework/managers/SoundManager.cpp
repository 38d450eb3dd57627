/*
 * Finds clips by kind in the sound database and plays them in three ways: on a temporary object at
 * a position, on the shared OneLineSound source, or on a looping object handed to the caller. The
 * database is fetched in Start; until then, or if it is absent, GetAudioClip returns an empty
 * pointer and nothing is heard. Vibrate is separate and limited by a timer that Update runs down.
 */
#include "framework/managers/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Objects.h"
#include "engine/platform/Haptics.h"
#include "framework/Settings.h"
#include "framework/database/SoundsDatabase.h"
#include "framework/factory/ObjectsFactory.h"

namespace HyperFramework::Managers {

void SoundManager::Start() {
    _dataBase = engine::PtrCast<Database::SoundsDatabase>(
        Factory::ObjectsFactory::Instance().GetDatabase(DatabaseType::Sounds));
    if (!_dataBase)
        engine::Debug::LogError("SoundManager: no sound database at '{0}', no sounds will play",
                                Settings::RESOURCEPATH_DATABASE_SOUNDS);
}

void SoundManager::Update() {
    if (_time_vibro_delay > 0) _time_vibro_delay -= engine::Time::deltaTime();
}

engine::Ptr<engine::AudioClip> SoundManager::GetAudioClip(SoundCollection soundType) const {
    if (!_dataBase) return {};
    // The first matching entry wins if a kind is listed twice.
    for (const auto& entry : _dataBase->Data())
        if (entry.SoundType == soundType) return entry.AudioClip;
    return {};
}

void SoundManager::PlaySound(SoundCollection soundType, const engine::Vector3& position, float timeLife) {
    auto clip = GetAudioClip(soundType);
    if (!clip) return;
    auto go = engine::GameObject::Create(kSoundObjectName);
    go->transform().SetParent(engine::Ptr<engine::Transform>(&transform()));
    go->transform().SetPosition(position);
    auto source = go->AddComponent<engine::AudioSource>();
    source->SetSpatialBlend(SpatialBlend());
    source->SetClip(clip);
    source->Play();
    // The object goes after timeLife seconds even if the clip is longer, which cuts the sound off.
    engine::Destroy(go, timeLife);
}

void SoundManager::PlaySound(SoundCollection soundType) {
    auto clip = GetAudioClip(soundType);
    if (!clip || !OneLineSound) return;
    OneLineSound->SetClip(clip);
    OneLineSound->Play();
}

// Unlike the positioned one-shots, the loop object is not parented to this manager, and with a
// clip it has no timed destruction: the caller must destroy it.
engine::Ptr<engine::GameObject> SoundManager::CreateLoopSound(SoundCollection soundType, float pitch) {
    auto go = engine::GameObject::Create(kSoundObjectName);
    auto clip = GetAudioClip(soundType);
    if (!clip) {
        // Without a clip the caller still gets an object, but a silent one that disappears after
        // kEmptyLoopLifetime.
        engine::Destroy(go, kEmptyLoopLifetime);
        return go;
    }
    auto source = go->AddComponent<engine::AudioSource>();
    source->SetSpatialBlend(SpatialBlend());
    source->SetClip(clip);
    source->SetLoop(true);
    source->SetPitch(pitch);
    source->Play();
    return go;
}

void SoundManager::Vibrate() {
    // With a cooldown of 0.1 s, a second call 0.05 s after a tap does nothing.
    if (_time_vibro_delay > 0) return;
    engine::Haptics::Play(engine::HapticKind::LightImpact);
    _time_vibro_delay = kVibroCooldown;
}

}  // namespace HyperFramework::Managers
