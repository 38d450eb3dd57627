/*
 * Shows a health change on three ring images: green takes the new ratio at once, red trails from
 * the old ratio to the new one, and black is a faint backing. UpdateView clears any earlier flash,
 * starts the fades in and leaves the trail and the fade out to the Flash coroutine.
 */
#include "game/hero/PlayerHealthUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"

namespace Gorvane::Unit::MainHero {

namespace {
float Ratio(float value, float startValue) {
    // A start value of zero gives an empty ring instead of a division by zero.
    return startValue > 0 ? value / startValue : 0.0f;
}
void SetAlpha(const engine::Ptr<engine::Image>& image, float alpha) {
    if (image) image->SetAlpha(alpha);
}
void Fade(const engine::Ptr<engine::Image>& image, float alpha, float duration) {
    if (image) engine::TweenFade(*image, alpha, duration);
}
}  // namespace

void PlayerHealthUi::Awake() {
    SetAlpha(_greenCircle, 0);
    SetAlpha(_redCircle, 0);
    SetAlpha(_blackCircle, 0);
}

void PlayerHealthUi::LateUpdate() {
    // Set again after the frame's updates, so the ring does not turn with the hero.
    transform().SetRotation(engine::Euler(90, 0, 0));
}

void PlayerHealthUi::UpdateView(float perviusValue, float currentValue, float startValue) {
    // Goes first, or it would kill the fades started below.
    OnPlayerDead();
    Fade(_greenCircle, 1, kFadeTime);
    Fade(_redCircle, 1, kFadeTime);
    if (_greenCircle) _greenCircle->SetFillAmount(Ratio(currentValue, startValue));
    Fade(_blackCircle, kBackAlpha, kFadeTime);
    if (gameObject().activeInHierarchy())
        StartCoroutine(Flash(Ratio(perviusValue, startValue), Ratio(currentValue, startValue)));
}

void PlayerHealthUi::OnPlayerDead() {
    StopAllCoroutines();
    KillTweens();
}

engine::Routine PlayerHealthUi::Flash(float from, float to) {
    if (_redCircle) {
        _redCircle->SetFillAmount(from);
        // The trail ends at 0.15 + 0.25 = 0.4 seconds, before the fade out at 0.5.
        engine::TweenFillAmount(*_redCircle, to, kTrailTime).SetDelay(kFadeTime);
    }
    co_await engine::WaitForSeconds(kShowTime);
    Fade(_greenCircle, 0, kFadeTime);
    Fade(_redCircle, 0, kFadeTime);
    Fade(_blackCircle, 0, kFadeTime);
}

void PlayerHealthUi::KillTweens() {
    for (const auto& image : {_greenCircle, _redCircle, _blackCircle})
        if (image) engine::KillTweens(*image);
}

}  // namespace Gorvane::Unit::MainHero
