#include "engine/ui/UiTweens.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Tween DOFade(Graphic& g, float endAlpha, float duration) {
    return DOTween::ToAlpha(
        &g, [&g] { return g.color(); }, [&g](Color c) { g.SetColor(c); }, endAlpha, duration);
}

Tween DOColor(Graphic& g, const Color& end, float duration) {
    return DOTween::To(
        &g, [&g] { return g.color(); }, [&g](Color c) { g.SetColor(c); }, end, duration);
}

Tween DOFillAmount(Image& img, float end, float duration) {
    return DOTween::To(
        &img, [&img] { return img.fillAmount(); }, [&img](float v) { img.SetFillAmount(v); }, end, duration);
}

Tween DOFade(CanvasGroup& g, float endAlpha, float duration) {
    return DOTween::To(
        &g, [&g] { return g.alpha(); }, [&g](float v) { g.SetAlpha(v); }, endAlpha, duration);
}

Tween DOAnchorPos(RectTransform& rt, const Vector2& end, float duration) {
    return DOTween::To(
        &rt.transform(), [&rt] { return rt.anchoredPosition(); }, [&rt](Vector2 p) { rt.SetAnchoredPosition(p); },
        end, duration);
}

Tween DOAnchorPosX(RectTransform& rt, float end, float duration) {
    return DOTween::To(
        &rt.transform(), [&rt] { return rt.anchoredPosition().x; },
        [&rt](float x) { rt.SetAnchoredPosition({x, rt.anchoredPosition().y}); }, end, duration);
}

Tween DOAnchorPosY(RectTransform& rt, float end, float duration) {
    return DOTween::To(
        &rt.transform(), [&rt] { return rt.anchoredPosition().y; },
        [&rt](float y) { rt.SetAnchoredPosition({rt.anchoredPosition().x, y}); }, end, duration);
}

Tween DOSizeDelta(RectTransform& rt, const Vector2& end, float duration) {
    return DOTween::To(
        &rt.transform(), [&rt] { return rt.sizeDelta(); }, [&rt](Vector2 s) { rt.SetSizeDelta(s); }, end, duration);
}

}  // namespace engine
