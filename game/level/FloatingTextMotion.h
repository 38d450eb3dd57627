#pragma once
// The motion the floating reward texts share: rise while fading in, hold, fade out, drop back.
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}  // namespace engine

namespace FloatingTextMotion {

inline constexpr float kRiseHeight = 1.0f;
inline constexpr float kRiseDuration = 0.75f;
inline constexpr float kFadeInDuration = 0.25f;
inline constexpr float kHoldDuration = 0.225f;
inline constexpr float kFadeOutDuration = 0.25f;

// Stops what the text was doing, lifts it to the rise height and fades it in; `fadedIn` follows.
void Rise(engine::Text& text, engine::TweenCallback fadedIn);
// After the hold, fades the text out and puts it back at height 0; `hidden` follows.
void FadeOut(engine::Text& text, engine::TweenCallback hidden);

}  // namespace FloatingTextMotion
