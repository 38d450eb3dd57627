#pragma once
// Tween shortcuts for materials and sprite renderers; the material or renderer is each tween's target.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Material;
class SpriteRenderer;
class TextRenderer;

// The main colour ("_Color"), or a named colour property.
Tween TweenColor(Material& m, const Color& end, float duration);
Tween TweenColor(Material& m, const Color& end, std::string_view property, float duration);
Tween TweenFade(Material& m, float endAlpha, float duration);
Tween TweenFade(Material& m, float endAlpha, std::string_view property, float duration);
Tween TweenFloat(Material& m, float end, std::string_view property, float duration);
Tween TweenColor(SpriteRenderer& r, const Color& end, float duration);
Tween TweenFade(SpriteRenderer& r, float endAlpha, float duration);
Tween TweenColor(TextRenderer& r, const Color& end, float duration);
Tween TweenFade(TextRenderer& r, float endAlpha, float duration);

}  // namespace engine
