/*
 * Slides a boss health bar between two anchors on UI events and drains it as damage arrives. A hit
 * sets the front fill at once, while two coroutines bring the trailing fill and the caption down
 * over the same kTrailTime. Their handles are shared state: SetStartValue, UpdateView and OnDead
 * stop both before touching the display. SetStartValue has to come before the first hit, because
 * fills are ratios of the start value and that is 0 until then.
 */
#include "game/ui/BossHealthBar.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/UIEventServices.h"

namespace Gorvane::UI {

namespace {

// A start of 0 or less gives an empty bar instead of a division by zero; 30 of 120 gives 0.25.
float Ratio(float value, float start) {
    return start > 0 ? value / start : 0.0f;
}

}  // namespace

void BossHealthBar::Awake() {
    _instance = this;
}

void BossHealthBar::OnEnable() {
    UIEventServices::OnBossActivate += engine::Delegate<void()>(this, &BossHealthBar::Show);
    UIEventServices::OnBossDiactivate += engine::Delegate<void()>(this, &BossHealthBar::Hide);
    UIEventServices::OnLevelLose += engine::Delegate<void()>(this, &BossHealthBar::Hide);
    // Placed directly rather than tweened, so the bar begins at the hide anchor on each enable.
    if (_hideAnchor) transform().SetPosition(_hideAnchor->position());
}

// Removes the same three object-and-method pairs that OnEnable added, so enabling again does not
// stack handlers.
void BossHealthBar::OnDisable() {
    UIEventServices::OnBossActivate -= engine::Delegate<void()>(this, &BossHealthBar::Show);
    UIEventServices::OnBossDiactivate -= engine::Delegate<void()>(this, &BossHealthBar::Hide);
    UIEventServices::OnLevelLose -= engine::Delegate<void()>(this, &BossHealthBar::Hide);
}

void BossHealthBar::Show() {
    MoveTo(_showAnchor);
}

void BossHealthBar::Hide() {
    MoveTo(_hideAnchor);
}

void BossHealthBar::SetStartValue(float value) {
    StopView();
    _startValue = _currentValue = value;
    if (_frontImage) _frontImage->SetFillAmount(1);
    if (_progressImage) _progressImage->SetFillAmount(1);
    ShowCaption(value);
}

// The stored value loses at most what was left: with 30 left, a hit of 50 shows 0 and subtracts
// 30.
void BossHealthBar::OnTakeDamage(float damage) {
    const float previous = _currentValue;
    UpdateView(previous, std::max(previous - damage, 0.0f), _startValue);
    _currentValue -= std::min(damage, previous);
}

void BossHealthBar::UpdateView(float previous, float current, float start) {
    // A new hit replaces the running display, so an older one never ends on a stale value.
    StopView();
    if (_frontImage) _frontImage->SetFillAmount(Ratio(current, start));
    // No coroutine is started on an inactive object; the trailing fill and the caption jump to
    // their end values.
    if (!gameObject().activeInHierarchy()) {
        if (_progressImage) _progressImage->SetFillAmount(Ratio(current, start));
        ShowCaption(current);
        return;
    }
    // From 100 to 70 of 100, halfway through (0.375 s) the trail stands at 0.85 and the caption
    // reads 85.
    _trail = StartCoroutine(Trail(Ratio(previous, start), Ratio(current, start)));
    _count = StartCoroutine(Count(previous, current));
}

void BossHealthBar::OnDead() {
    StopView();
    for (const engine::Ptr<engine::Image>* image : {&_backImage, &_frontImage, &_progressImage})
        if (*image) engine::TweenFade(**image, 0, kFadeTime);
    if (_healthText) engine::TweenFade(*_healthText, 0, kFadeTime);
}

engine::Routine BossHealthBar::Trail(float from, float to) {
    for (float t = 0; t < kTrailTime; t += engine::Time::deltaTime()) {
        if (_progressImage) _progressImage->SetFillAmount(from + (t / kTrailTime) * (to - from));
        co_await engine::NextFrame{};
    }
    // The loop ends without drawing t = kTrailTime, so the exact end value is written here.
    if (_progressImage) _progressImage->SetFillAmount(to);
}

engine::Routine BossHealthBar::Count(float from, float to) {
    for (float t = 0; t < kTrailTime; t += engine::Time::deltaTime()) {
        ShowCaption(from + (t / kTrailTime) * (to - from));
        co_await engine::NextFrame{};
    }
    ShowCaption(to);
}

void BossHealthBar::StopView() {
    StopCoroutine(_trail);
    StopCoroutine(_count);
    _trail = {};
    _count = {};
}

// With 0.2 left the caption reads 1, so 0 appears only when nothing is left.
void BossHealthBar::ShowCaption(float value) {
    // Rounded up, and never "-0".
    if (_healthText) _healthText->SetText(fmt::format("{:.0f}", std::ceil(value) + 0.0f));
}

void BossHealthBar::MoveTo(const engine::Ptr<engine::Transform>& anchor) {
    if (!anchor) return;
    // The earlier slide is dropped first, so a Hide soon after a Show does not leave two tweens
    // pulling one transform.
    _move.Kill();
    _move = engine::TweenMove(transform(), anchor->position(), kMoveTime);
}

}  // namespace Gorvane::UI
