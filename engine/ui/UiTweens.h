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

Tween DOFade(Graphic& g, float endAlpha, float duration);
Tween DOColor(Graphic& g, const Color& end, float duration);
Tween DOFillAmount(Image& img, float end, float duration);
Tween DOFade(CanvasGroup& g, float endAlpha, float duration);
Tween DOAnchorPos(RectTransform& rt, const Vector2& end, float duration);
Tween DOAnchorPosX(RectTransform& rt, float end, float duration);
Tween DOAnchorPosY(RectTransform& rt, float end, float duration);
Tween DOSizeDelta(RectTransform& rt, const Vector2& end, float duration);

}  // namespace engine
