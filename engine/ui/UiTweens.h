#pragma once
// Tween shortcuts for UI. Graphics, groups and images are their own tweens' targets; rectangle
// tweens target the object's transform, so killing the transform's tweens stops them too.
#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;

Tween TweenFade(Graphic& g, float endAlpha, float duration);
Tween TweenColor(Graphic& g, const Color& end, float duration);
Tween TweenFillAmount(Image& img, float end, float duration);
Tween TweenFade(CanvasGroup& g, float endAlpha, float duration);
Tween TweenAnchorPos(RectTransform& rt, const Vector2& end, float duration);
Tween TweenAnchorPosX(RectTransform& rt, float end, float duration);
Tween TweenAnchorPosY(RectTransform& rt, float end, float duration);
Tween TweenSizeDelta(RectTransform& rt, const Vector2& end, float duration);

}  // namespace engine
