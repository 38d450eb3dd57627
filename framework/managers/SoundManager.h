/*
 * Declares the sound and haptics service whose short overloads forward to the full ones with
 * default values. Positioned sounds and loops each get an object of their own, while the overload
 * taking only a kind reuses one source, so a new sound there replaces the clip of the previous
 * one.
 */
#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "foundation/singletons/SingletonComponent.h"
#include "framework/managers/SoundCollection.h"

namespace engine {
class AudioSource;
}

namespace HyperFramework::Database {
class SoundsDatabase;
}

namespace HyperFramework::Managers {

// Plays the framework's clips by kind: one-shot sound objects, one shared channel, looping objects
// the caller owns, and a light haptic tap with a cooldown.
class SoundManager : public SingletonComponent<SoundManager> {
public:
    static constexpr float kVibroCooldown = 0.1f;
    static constexpr float kEmptyLoopLifetime = 1;
    static constexpr const char* kSoundObjectName = "SoundEFX";

    void Start() override;
    void Update() override;

    void PlaySound(SoundCollection soundType, const engine::Vector3& position) {
        // Two seconds is the default lifetime of the sound object, so longer clips need the
        // overload with timeLife.
        PlaySound(soundType, position, 2);
    }
    void PlaySound(SoundCollection soundType, const engine::Vector3& position, float timeLife);
    void PlaySound(SoundCollection soundType);
    engine::Ptr<engine::AudioClip> GetAudioClip(SoundCollection soundType) const;
    engine::Ptr<engine::GameObject> CreateLoopSound(SoundCollection soundType) {
        // A pitch of 1 plays the clip at its normal speed.
        return CreateLoopSound(soundType, 1);
    }
    engine::Ptr<engine::GameObject> CreateLoopSound(SoundCollection soundType, float pitch);
    void Vibrate();

    template <class V>
    void Fields(V& v) {
        // The string keys name the fields to the visitor, so renaming a member does not require
        // changing its key.
        v("_sound3d", _sound3d);
        v("OneLineSound", OneLineSound);
        v("MusicSource", MusicSource);
        v("_time_vibro_delay", _time_vibro_delay);
    }

    // May be null; PlaySound by kind alone then does nothing.
    engine::Ptr<engine::AudioSource> OneLineSound;
    engine::Ptr<engine::AudioSource> MusicSource;

private:
    // 1 makes a source fully positional, 0 plays it flat regardless of distance.
    float SpatialBlend() const { return _sound3d ? 1.0f : 0.0f; }

    bool _sound3d = true;
    engine::Ptr<Database::SoundsDatabase> _dataBase;
    // Seconds left until the next tap is allowed; zero or less means ready.
    float _time_vibro_delay = 0;
};

}  // namespace HyperFramework::Managers
