#pragma once
// Tween shortcuts for audio sources; the source is the tween's target.
#include "engine/tween/Tweener.h"

namespace engine {

class AudioSource;

Tween TweenFade(AudioSource& s, float endVolume, float duration);
Tween TweenPitch(AudioSource& s, float endPitch, float duration);

}  // namespace engine
