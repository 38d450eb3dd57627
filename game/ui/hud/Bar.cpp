/*
 * Moves the top bar between two anchor transforms in answer to level and boss events. Show and
 * Hide play bouncing sequences around the shown position, while ShortHide and ShortShow make one
 * plain move through MoveTo. Each move first kills the tweens on the bar's transform, so a boss
 * event can cut into a bounce. The _hidding flag, set by Init, turns all of these moves into
 * no-ops.
 */
#include "game/ui/hud/Bar.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/ui/HubLink.h"
#include "game/ui/UIEventServices.h"

namespace Gorvane::UI {

namespace {
using HideOnWin = void (Bar::*)(engine::Ptr<Unit::MainHero::PlayerHero>);
using HideNow = void (Bar::*)();
}  // namespace

void Bar::OnEnable() {
    Attach(true);
    // Starts the bar at its hidden place, so that Show has somewhere to drop in from.
    if (_hideAnchor) transform().SetPosition(_hideAnchor->position());
}

void Bar::OnDisable() {
    Attach(false);
}

void Bar::Attach(bool attach) {
    Link(attach, UIEventServices::OnStartLevel, this, &Bar::Show);
    Link(attach, UIEventServices::OnLevelWin, this, static_cast<HideOnWin>(&Bar::Hide));
    Link(attach, UIEventServices::OnLevelLose, this, static_cast<HideNow>(&Bar::Hide));
    Link(attach, UIEventServices::OnBossActivate, this, &Bar::ShortHide);
    Link(attach, UIEventServices::OnBossDiactivate, this, &Bar::ShortShow);
}

void Bar::Init(int conditionIndex) {
    // Any value other than 1 switches the bar back on. The bar is not moved here, so Init belongs
    // before the level start event.
    _hidding = conditionIndex == 1;
}

void Bar::Show() {
    if (_hidding || !_showAnchor) return;
    engine::Transform& t = transform();
    // The anchor is read once, so moving it during the sequence does not change the path.
    const engine::Vector3 at = _showAnchor->position();
    engine::KillTweens(t);
    // With the anchor at y 1000 the bar goes to 960, then 1040, then settles at 1000, in 0.65 s
    // altogether.
    engine::Tweens::Sequence()
        .SetTarget(t)
        .Append(engine::TweenMove(t, at - engine::Vec3::up * kBounce, 0.25f))
        .Append(engine::TweenMove(t, at + engine::Vec3::up * kBounce, 0.2f))
        .Append(engine::TweenMove(t, at, 0.2f));
}

void Bar::Hide() {
    // Both anchors are needed: the bounce is around the shown one and the last move ends at the
    // hidden one.
    if (_hidding || !_showAnchor || !_hideAnchor) return;
    engine::Transform& t = transform();
    const engine::Vector3 at = _showAnchor->position();
    engine::KillTweens(t);
    engine::Tweens::Sequence()
        .SetTarget(t)
        .AppendInterval(kHideDelay)
        .Append(engine::TweenMove(t, at + engine::Vec3::up * kBounce, 0.15f))
        .Append(engine::TweenMove(t, at - engine::Vec3::up * kBounce, 0.15f))
        .Append(engine::TweenMove(t, _hideAnchor->position(), 0.2f));
}

void Bar::Hide(engine::Ptr<Unit::MainHero::PlayerHero> /*hero*/) {
    Hide();
}

void Bar::ShortHide() {
    if (!_hidding) MoveTo(_hideAnchor);
}

void Bar::ShortShow() {
    if (!_hidding) MoveTo(_showAnchor);
}

void Bar::MoveTo(const engine::Ptr<engine::Transform>& anchor) {
    if (!anchor) return;
    engine::KillTweens(transform());
    engine::TweenMove(transform(), anchor->position(), kShortMove);
}

}  // namespace Gorvane::UI
