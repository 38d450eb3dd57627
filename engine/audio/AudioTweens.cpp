#include "engine/audio/AudioTweens.h"

#include "engine/audio/AudioSource.h"

namespace engine {

Tween DOFade(AudioSource& s, float endVolume, float duration) {
    return DOTween::To(
        &s, [&s] { return s.volume(); }, [&s](float v) { s.SetVolume(v); }, endVolume, duration);
}

Tween DOPitch(AudioSource& s, float endPitch, float duration) {
    return DOTween::To(
        &s, [&s] { return s.pitch(); }, [&s](float v) { s.SetPitch(v); }, endPitch, duration);
}

}  // namespace engine
