#pragma once
// Tween shortcuts for materials and sprite renderers; the material or renderer is each tween's target.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Material;
class SpriteRenderer;

// The main colour ("_Color"), or a named colour property.
Tween DOColor(Material& m, const Color& end, float duration);
Tween DOColor(Material& m, const Color& end, std::string_view property, float duration);
Tween DOFade(Material& m, float endAlpha, float duration);
Tween DOFade(Material& m, float endAlpha, std::string_view property, float duration);
Tween DOFloat(Material& m, float end, std::string_view property, float duration);
Tween DOColor(SpriteRenderer& r, const Color& end, float duration);
Tween DOFade(SpriteRenderer& r, float endAlpha, float duration);

}  // namespace engine
