/*
 * Runs the revive offer as a small state machine. Show moves Hidden to Dimming, Offer moves it to
 * Offered, and OnReborn to VideoPending, from where a failed video returns to Offered. A reward, a
 * skip or the end of the countdown sets Decided, and nothing here goes back to Hidden. Each
 * handler checks the phase before acting, so late or repeated calls fall through.
 */
#include "game/ui/hud/RebornPanel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTweens.h"
#include "game/level/LevelManager.h"
#include "game/ui/HubLink.h"
#include "game/ui/NoAds.h"
#include "game/ui/PublisherSdk.h"
#include "game/ui/UIEventServices.h"
#include "game/ui/UiMotion.h"

namespace Gorvane::UI {

void RebornPanel::OnEnable() {
    Link(true, UIEventServices::OnPlayerDead, this, &RebornPanel::Show);
    if (_blackout) Fade(*_blackout, 0, 0);
    if (_panel) _panel->transform().SetLocalScale(engine::Vector3(0));
    StartCoroutine(FindLevelManager());
    const engine::Delegate<void()> reborn(this, &RebornPanel::OnReborn);
    const engine::Delegate<void()> skip(this, &RebornPanel::OnSkip);
    if (_rebornButton) {
        // OnDisable leaves the click listeners in place, so they are removed before being added;
        // otherwise every enable would add another call per click.
        _rebornButton->onClick().RemoveListener(reborn);
        _rebornButton->onClick().AddListener(reborn);
    }
    if (_skipButton) {
        _skipButton->onClick().RemoveListener(skip);
        _skipButton->onClick().AddListener(skip);
    }
}

void RebornPanel::OnDisable() {
    Link(false, UIEventServices::OnPlayerDead, this, &RebornPanel::Show);
}

engine::Routine RebornPanel::FindLevelManager() {
    // Polls because the manager may not exist yet when the panel is enabled. The first look comes
    // after one interval, not at once.
    while (!_levelManager) {
        co_await engine::WaitForSeconds(kPollSeconds);
        _levelManager = Level::LevelManager::Instance();
    }
}

// Looks the manager up on demand, so a decision does not depend on the poll having found it
// already.
engine::Ptr<Level::LevelManager> RebornPanel::Manager() {
    if (!_levelManager) _levelManager = Level::LevelManager::Instance();
    return _levelManager;
}

void RebornPanel::Show() {
    // One offer per level: a second announcement of the same death changes nothing.
    if (_phase != Phase::Hidden) return;
    // Must be set before Offer is reached, since Offer returns in any phase but Dimming.
    _phase = Phase::Dimming;
    _isReborn = false;
    SetButtons(true);
    if (!_blackout) {
        Offer();
        return;
    }
    const engine::Ptr<RebornPanel> self(this);
    engine::KillTweens(*_blackout);
    // The offer opens 1.5 seconds after the death: a delay of 1 second, then a fade of 0.5.
    engine::TweenFade(*_blackout, kDimAlpha, kDimFade).SetDelay(kDimDelay).OnComplete([self] {
        if (self) self->Offer();
    });
}

void RebornPanel::Offer() {
    if (_phase != Phase::Dimming) return;
    _phase = Phase::Offered;
    if (_timer) _timer->SetText(fmt::format("{}", _waitingTime));
    _value = static_cast<int>(_waitingTime);
    Bounce();
    const engine::Ptr<RebornPanel> self(this);
    const auto offer = [self] {
        // The buttons already work while the panel grows, so the offer may be decided before this
        // runs. In that case no countdown starts.
        if (!self || self->_phase == Phase::Decided) return;
        PublisherSdk::TrackRewardedOffer(kPlacement);
        if (self->gameObject().activeInHierarchy()) self->_countdown = self->StartCoroutine(self->StartTimer());
    };
    if (!_panel) {
        offer();
        return;
    }
    engine::KillTweens(_panel->transform());
    engine::TweenScale(_panel->transform(), 1, kPanelScale).OnComplete(offer);
}

engine::Routine RebornPanel::StartTimer() {
    float elapsed = 0;
    while (elapsed < _waitingTime) {
        // The seconds left (the countdown from the full time down to 0), to the nearest whole second with
        // halves to the even neighbour.
        _value = engine::Mathf::RoundToInt(std::max(_waitingTime - elapsed, 0.0f));
        // The player is watching the video: the offer's time does not run out behind it.
        if (_phase != Phase::VideoPending) elapsed += engine::Time::deltaTime();
        ShowValue();
        if (_isReborn) break;
        co_await engine::NextFrame{};
    }
    ShowValue();
    // The reward has already revived the hero, so the countdown ends here without reaching the
    // skip that fails the level.
    if (_isReborn) {
        _isReborn = false;
        co_return;
    }
    if (_phase == Phase::Decided) co_return;
    // Decided is set before the wait below, so a click during that time can no longer start a
    // video or a second skip.
    _phase = Phase::Decided;
    SetButtons(false);
    StopBounce();
    Hide();
    // Lets the panel finish shrinking, which takes the same 0.35 seconds, before the level is
    // failed.
    co_await engine::WaitForSeconds(kSkipAfterHide);
    if (const auto manager = Manager())
        manager->OnSkipReborn();
    else
        engine::Debug::LogWarning("RebornPanel '{}': the offer ran out without a level manager to fail", name());
}

void RebornPanel::ShowValue() {
    if (_timer) _timer->SetText(std::to_string(_value));
}

void RebornPanel::OnReborn() {
    if (_phase != Phase::Offered) return;
    // The phase changes before the video is requested, because OnRewarded ignores any answer
    // outside VideoPending, even one given during the call.
    _phase = Phase::VideoPending;
    SetButtons(false);
    const engine::Ptr<RebornPanel> self(this);
    PublisherSdk::ShowRewarded(*this, kPlacement, [self](bool success) {
        if (self) self->OnRewarded(success);
    });
}

void RebornPanel::OnRewarded(bool success) {
    // A late answer meets an offer that is already decided: the level has been failed.
    if (_phase != Phase::VideoPending) return;
    if (!success) {
        // The offer resumes where it stopped: the elapsed time was held during the video, so a tap
        // with 4 seconds left returns to 4 seconds.
        _phase = Phase::Offered;
        SetButtons(true);
        if (_noAds) _noAds->Show();
        return;
    }
    _phase = Phase::Decided;
    // Tells the running countdown to stop on its next pass; unlike a skip, a reward does not stop
    // the coroutine directly.
    _isReborn = true;
    if (const auto manager = Manager())
        manager->RebornPlayer();
    else
        engine::Debug::LogWarning("RebornPanel '{}': a revive without a level manager is lost", name());
    StopBounce();
    Hide();
}

void RebornPanel::OnSkip() {
    if (_phase != Phase::Offered) return;
    _phase = Phase::Decided;
    SetButtons(false);
    // A countdown left running would go on updating the timer text after the player has skipped.
    StopCoroutine(_countdown);
    _countdown = {};
    StopBounce();
    if (const auto manager = Manager())
        manager->OnSkipReborn();
    else
        engine::Debug::LogWarning("RebornPanel '{}': a skip without a level manager to fail", name());
    Hide();
}

void RebornPanel::Hide() {
    if (_blackout) {
        // The dimming or growing tween may still be running and would work against the closing
        // one.
        engine::KillTweens(*_blackout);
        engine::TweenFade(*_blackout, 0, kHide);
    }
    if (_panel) {
        engine::KillTweens(_panel->transform());
        engine::TweenScale(_panel->transform(), 0, kHide);
    }
}

void RebornPanel::Bounce() {
    if (!_rebornButton) return;
    engine::Transform& t = _rebornButton->transform();
    engine::KillTweens(t);
    // The pulse, then a rest, again and again until the offer is decided.
    ScaleSteps(t, {{1.15f, 0.125f}, {0.9f, 0.11f}, {1.0f, 0.11f}}).AppendInterval(0.75f).SetLoops(-1);
}

void RebornPanel::StopBounce() {
    if (_rebornButton) engine::KillTweens(_rebornButton->transform());
}

void RebornPanel::SetButtons(bool interactable) {
    if (_rebornButton) _rebornButton->SetInteractable(interactable);
    if (_skipButton) _skipButton->SetInteractable(interactable);
}

}  // namespace Gorvane::UI
