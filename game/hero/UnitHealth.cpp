/*
 * Drives a health bar from health amounts that callers pass in; no current health is stored here.
 * UpdateView and OnHealthRecover turn the amounts into fill ratios, set what must show at once and
 * leave the slower part to a routine or tweens. Both begin with StopView, because _viewRoutine and
 * the two recover tweens are shared by the displays. On an inactive object they write the end
 * values directly. Fading is separate from filling: FadeAll changes alpha and leaves the fills
 * alone.
 */
#include "game/hero/UnitHealth.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/level/settings/UniqueDataManager.h"
#include "game/level/settings/UniqueEnemyData.h"

namespace Gorvane::Unit {

namespace {

constexpr float kUniqueScale = 10;
constexpr float kScale = 5;
constexpr float kUniqueRaise = 0.5f;

// A bar without a maximum shows empty rather than dividing by zero.
float Ratio(float value, float startValue) {
    // The result is not capped: 130 of 100 gives 1.3, which UpdateView splits into a full front
    // and 0.3 of overheal.
    return startValue > 0 ? value / startValue : 0.0f;
}

void SetFill(const engine::Ptr<engine::Image>& image, float fill) {
    if (image) image->SetFillAmount(fill);
}

// A template because both images and the caption text are faded through it; an unset graphic is
// skipped.
template <class G>
void Fade(const engine::Ptr<G>& graphic, float alpha) {
    if (graphic) engine::TweenFade(*graphic, alpha, UnitHealth::kFadeTime);
}

}  // namespace

void UnitHealth::SetStartValue(float value) {
    ShowCaption(value);
    SetFill(_additionlImage, 0);
}

// The running view is stopped first, or a trail left from earlier would overwrite the full fills
// on the next frame.
void UnitHealth::OnStartShow() {
    StopView();
    SetFill(_frontImage, 1);
    SetFill(_progressImage, 1);
    FadeAll(1, true, false);
}

// A hit from 100 to 70 with a start value of 100 puts the front at 0.7 at once, while the trailing
// fill slides from 1 to 0.7 and the caption counts from 100 to 70.
void UnitHealth::UpdateView(float perviusValue, float currentValue, float startValue) {
    StopView();
    const float ratio = Ratio(currentValue, startValue);
    // Without an overheal image nothing is split off, and the front gets the whole ratio.
    if (!_additionlImage) {
        SetFill(_frontImage, ratio);
    } else if (currentValue > startValue) {
        SetFill(_frontImage, 1);
        SetFill(_additionlImage, ratio - 1);
    } else {
        // The overheal is emptied here so that dropping back to the maximum or below leaves no
        // remainder of it.
        SetFill(_additionlImage, 0);
        SetFill(_frontImage, ratio);
    }
    const float from = Ratio(perviusValue, startValue);
    if (!gameObject().activeInHierarchy()) {
        SetFill(_progressImage, ratio);
        ShowCaption(currentValue);
        return;
    }
    _viewRoutine = StartCoroutine(Trail(from, ratio, perviusValue, currentValue));
}

// Recovering from 40 to 70 of 100, the trailing fill takes 0.35 s to reach 0.7 and the front then
// takes another 0.35 s, so both are done when the 0.7 s caption count ends.
void UnitHealth::OnHealthRecover(float perviusValue, float currentValue, float startValue) {
    StopView();
    const float ratio = Ratio(currentValue, startValue);
    if (!gameObject().activeInHierarchy()) {
        SetFill(_progressImage, ratio);
        SetFill(_frontImage, ratio);
        ShowCaption(currentValue);
        return;
    }
    // The callback runs after this method has returned, so it tests the bar and its front image
    // again before using them.
    const engine::Ptr<UnitHealth> self(this);
    auto front = [self, ratio] {
        if (self && self->_frontImage)
            self->_recoverFront = engine::TweenFillAmount(*self->_frontImage, ratio, kRecoverFillTime);
    };
    // With no trailing fill there is no completion to wait for, and the front starts at once.
    if (_progressImage)
        _recoverTrail = engine::TweenFillAmount(*_progressImage, ratio, kRecoverFillTime).OnComplete(front);
    else
        front();
    _viewRoutine = StartCoroutine(Count(perviusValue, currentValue, kRecoverCountTime));
}

void UnitHealth::OnDead() {
    StopView();
    StopAllCoroutines();
    FadeAll(0, true, false);
}

// A bar with _hideText set leaves its caption out of the fade, so showing the bar again does not
// bring the caption back.
void UnitHealth::Hide(bool hide) {
    if (_isUnique) return;
    FadeAll(hide ? 0.0f : 1.0f, !_hideText, true);
}

void UnitHealth::SetUnique() {
    if (_frontUniqueImage) {
        if (_frontImage) _frontImage->gameObject().SetActive(false);
        _frontUniqueImage->gameObject().SetActive(true);
        // From here on the replacement is the front, so the fills, the fades and the colour set
        // below all reach it.
        _frontImage = _frontUniqueImage;
    }
    const engine::Ptr<UniqueDataManager> manager = UniqueDataManager::Instance();
    const engine::Ptr<UniqueEnemyData> data = manager ? manager->UniqueEnemyData() : nullptr;
    if (!data) {
        engine::Debug::LogWarning(
            "UnitHealth '{}': no unique enemy data in the scene, the bar keeps its colours", name());
    } else {
        if (_uniqueIconImage) {
            _uniqueIconImage->SetSprite(data->HealthBarIcon());
            _uniqueIconImage->SetColor(data->IconColor());
        }
        if (_frontImage) _frontImage->SetColor(data->ProgressBarColor());
    }
    // Set even when the scene has no data: Hide and ResetScale go by this flag, not by the
    // colours.
    _isUnique = true;
}

// SetUnique has to come first, since the scale, the raise and the final Hide all depend on
// _isUnique.
void UnitHealth::ResetScale() {
    engine::Transform& t = transform();
    const engine::Vector3 local = t.localPosition();
    const engine::Ptr<engine::Transform> parent = t.parent();
    // Without a parent the local scale is the world scale. Attaching again with the world values
    // kept makes the parent's own scale drop out.
    t.SetParent(nullptr, true);
    t.SetLocalScale(engine::Vector3(_isUnique ? kUniqueScale : kScale));
    t.SetParent(parent, true);
    t.SetLocalPosition(_isUnique ? local + engine::Vector3(0, kUniqueRaise, 0) : local);
    _hideText = true;
    Hide(true);
}

// Halfway through a trail from 1 to 0.7, k is 0.5 and the fill stands at 0.85. The loop ends
// without drawing k = 1, so the exact end values are written after it.
engine::Routine UnitHealth::Trail(float from, float to, float perviusValue, float currentValue) {
    for (float t = 0; t < kTrailTime; t += engine::Time::deltaTime()) {
        const float k = engine::Mathf::Clamp01(t / kTrailTime);
        SetFill(_progressImage, from + k * (to - from));
        ShowCaption(perviusValue + k * (currentValue - perviusValue));
        co_await engine::NextFrame{};
    }
    SetFill(_progressImage, to);
    ShowCaption(currentValue);
}

engine::Routine UnitHealth::Count(float perviusValue, float currentValue, float duration) {
    for (float t = 0; t < duration; t += engine::Time::deltaTime()) {
        ShowCaption(perviusValue + engine::Mathf::Clamp01(t / duration) * (currentValue - perviusValue));
        co_await engine::NextFrame{};
    }
    ShowCaption(currentValue);
}

// The trail is killed before the front because the trail's completion is what starts the front
// tween.
void UnitHealth::StopView() {
    StopCoroutine(_viewRoutine);
    _viewRoutine = {};
    _recoverTrail.Kill();
    _recoverFront.Kill();
}

// A health of 0.2 shows as 1, so a unit with a little life left does not read 0.
void UnitHealth::ShowCaption(float value) {
    if (!_healthText) return;
    // Rounded up, and never "-0" for a value just below zero.
    _healthText->SetText(fmt::format("{:.0f}", std::ceil(value) + 0.0f));
}

void UnitHealth::FadeAll(float alpha, bool withCaption, bool withOverheal) {
    Fade(_backImage, alpha);
    Fade(_frontImage, alpha);
    Fade(_progressImage, alpha);
    if (withCaption) Fade(_healthText, alpha);
    if (withOverheal) Fade(_additionlImage, alpha);
}

}  // namespace Gorvane::Unit
