/*
 * Builds tweens for UI properties by giving Tweens::To a target, a getter, a setter, an end value
 * and a duration; a graphic's alpha and colour go through shared helpers instead. The lambdas hold
 * the component by reference, so it must exist whenever they are called.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Transform.h"
#include "engine/render/ColorTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Tween TweenFade(Graphic& g, float endAlpha, float duration) {
    return TweenAlphaOf(g, endAlpha, duration);
}

Tween TweenColor(Graphic& g, const Color& end, float duration) {
    return TweenColorOf(g, end, duration);
}

Tween TweenFillAmount(Image& img, float end, float duration) {
    return Tweens::To(
        &img, [&img] { return img.fillAmount(); }, [&img](float v) { img.SetFillAmount(v); }, end, duration);
}

Tween TweenFade(CanvasGroup& g, float endAlpha, float duration) {
    // Fades through the group's single alpha, leaving the colours of individual graphics
    // untouched.
    return Tweens::To(
        &g, [&g] { return g.alpha(); }, [&g](float v) { g.SetAlpha(v); }, endAlpha, duration);
}

Tween TweenAnchorPos(RectTransform& rt, const Vector2& end, float duration) {
    // The target is the transform rather than the RectTransform, as in the other rectangle tweens
    // below.
    return Tweens::To(
        &rt.transform(), [&rt] { return rt.anchoredPosition(); },
        [&rt](Vector2 p) { rt.SetAnchoredPosition(p); }, end, duration);
}

Tween TweenAnchorPosX(RectTransform& rt, float end, float duration) {
    return Tweens::To(
        &rt.transform(), [&rt] { return rt.anchoredPosition().x; },
        [&rt](float x) {
            // Reads y afresh on each write, so a tween on y can run alongside: at (3, 7), writing
            // x = 5 gives (5, 7).
            rt.SetAnchoredPosition({x, rt.anchoredPosition().y});
        },
        end, duration);
}

Tween TweenAnchorPosY(RectTransform& rt, float end, float duration) {
    return Tweens::To(
        &rt.transform(), [&rt] { return rt.anchoredPosition().y; },
        [&rt](float y) {
            rt.SetAnchoredPosition({rt.anchoredPosition().x, y});
        },
        end, duration);
}

Tween TweenSizeDelta(RectTransform& rt, const Vector2& end, float duration) {
    return Tweens::To(
        &rt.transform(), [&rt] { return rt.sizeDelta(); }, [&rt](Vector2 s) { rt.SetSizeDelta(s); }, end,
        duration);
}

}  // namespace engine
