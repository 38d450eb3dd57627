/*
 * Shows one resource's balance and slides its bar between two local x positions. UI events drive
 * it: balance updates change only the text, while the others move the bar. Show brings it in for a
 * limited stay and then calls Hide; SlideTo moves it and leaves it there. Both paths kill the
 * tweens on the same transform before starting their own, so the latest request wins.
 */
#include "game/ui/hud/BalanceBar.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "game/common/ValueParser.h"
#include "game/services/GameEconomy.h"
#include "game/ui/HubLink.h"
#include "game/ui/UIEventServices.h"

namespace Gorvane::UI {

namespace {
using HideOnWin = void (BalanceBar::*)(engine::Ptr<Unit::MainHero::PlayerHero>);
using HideNow = void (BalanceBar::*)();
}  // namespace

void BalanceBar::OnEnable() {
    Attach(true);
    // The balance is read once after a short delay on each enable; later changes arrive through
    // UpdateBalance.
    StartCoroutine(FirstRead());
}

void BalanceBar::OnDisable() {
    Attach(false);
}

void BalanceBar::Attach(bool attach) {
    // A static bar ignores the level start and balance announcements, but still follows the events
    // below.
    if (!_static) {
        Link(attach, UIEventServices::OnStartLevel, this, static_cast<HideNow>(&BalanceBar::Hide));
        Link(attach, UIEventServices::OnShowBalance, this, &BalanceBar::Show);
    }
    Link(attach, UIEventServices::OnLevelWin, this, static_cast<HideOnWin>(&BalanceBar::Hide));
    Link(attach, UIEventServices::OnLevelLose, this, static_cast<HideNow>(&BalanceBar::Hide));
    Link(attach, UIEventServices::OnPlayerUpgrade, this, &BalanceBar::OnHide);
    Link(attach, UIEventServices::OnShowRewardBalance, this, &BalanceBar::IgnoreShow);
    Link(attach, UIEventServices::OnUpdateBalance, this, &BalanceBar::UpdateBalance);
    Link(attach, UIEventServices::OnShowShop, this, &BalanceBar::OnShowShop);
    Link(attach, UIEventServices::OnHideShop, this, &BalanceBar::OnHideShop);
}

engine::Routine BalanceBar::FirstRead() {
    co_await engine::WaitForSeconds(kFirstReadDelay);
    if (const auto economy = GameEconomy::Instance()) ShowValue(economy->GetBalance(_type));
}

void BalanceBar::UpdateBalance(float value, ResourceType type) {
    // The event carries every resource type, so each bar picks out its own.
    if (type == _type) ShowValue(value);
}

void BalanceBar::ShowValue(float value) {
    _value = value;
    if (_playerBalanceText) _playerBalanceText->SetText(ValueParser::Parse(value, false));
}

void BalanceBar::Show(ResourceType type) {
    // A repeated announcement neither restarts nor extends a running show. After a win _final
    // refuses shows, though SlideTo can still bring the bar in.
    if (type != _type || _final || _isShow) return;
    engine::Transform& t = transform();
    engine::KillTweens(t);
    _isShow = true;
    const engine::Ptr<BalanceBar> self(this);
    // The slide in takes 0.25 s and the stay 2 s, so Hide starts 2.25 s after the call and the bar
    // is out at 2.5 s.
    engine::Tweens::Sequence()
        .SetTarget(t)
        .Append(engine::TweenLocalMoveX(t, kShownX, kSlide))
        .AppendInterval(kStay)
        .AppendCallback([self] {
            if (self) self->Hide();
        });
}

void BalanceBar::Hide() {
    engine::Transform& t = transform();
    // A stay that is still counting would bring the bar back out after this.
    engine::KillTweens(t);
    const engine::Ptr<BalanceBar> self(this);
    engine::TweenLocalMoveX(t, kHiddenX, kSlide).OnComplete([self] {
        if (!self) return;
        engine::KillTweens(self->transform());
        // The flag falls only when the slide out has finished, so an announcement during that
        // slide is ignored.
        self->_isShow = false;
    });
}

void BalanceBar::Hide(engine::Ptr<Unit::MainHero::PlayerHero> /*hero*/) {
    // Set before the slide so that no later announcement reopens the bar; nothing in this class
    // clears it.
    _final = true;
    Hide();
}

void BalanceBar::OnHide(bool hide) {
    SlideTo(hide ? kHiddenX : kShownX);
}

void BalanceBar::IgnoreShow() {
    SlideTo(kShownX);
}

void BalanceBar::OnShowShop() {
    SlideTo(kHiddenX);
}

void BalanceBar::OnHideShop() {
    SlideTo(kShownX);
}

void BalanceBar::SlideTo(float x) {
    engine::Transform& t = transform();
    // This slide replaces a running show, whose stay would otherwise never end.
    engine::KillTweens(t);
    _isShow = false;
    engine::TweenLocalMoveX(t, x, kSlide);
}

}  // namespace Gorvane::UI
