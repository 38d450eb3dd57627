/*
 * Builds tweens that read the source through its getter and write through its setter, so
 * SetVolume's clamp and SetPitch's finite check apply at each step.
 */
#include "engine/audio/AudioTweens.h"

#include "engine/audio/AudioSource.h"

namespace engine {

Tween TweenFade(AudioSource& s, float endVolume, float duration) {
    return Tweens::To(
        &s, [&s] { return s.volume(); }, [&s](float v) { s.SetVolume(v); }, endVolume, duration);
}

Tween TweenPitch(AudioSource& s, float endPitch, float duration) {
    return Tweens::To(
        &s, [&s] { return s.pitch(); }, [&s](float v) { s.SetPitch(v); }, endPitch, duration);
}

}  // namespace engine
