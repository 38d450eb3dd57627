/*
 * Adds the coins first and animates afterwards, so the amount does not depend on the icons. Show
 * bursts the icons out from where they are, MoveToBalance queues their flight and shrinking behind
 * the burst, and a delayed UpdatePlayerBank closes the sequence.
 */
#include "game/ui/win/DnaImagePool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "game/ui/LevelWinnings.h"
#include "game/ui/UIEventServices.h"

namespace Gorvane::UI {

void DnaImagePool::OnEnable() {
    for (const engine::Ptr<engine::Image>& icon : _dnaImages) {
        if (!icon) continue;
        icon->transform().SetLocalScale(engine::Vector3(0));
        icon->transform().SetLocalPosition(engine::Vector3(0));
    }
}

void DnaImagePool::Show(float value) {
    LevelWinnings::AddCoins(value, false, true);
    for (const engine::Ptr<engine::Image>& icon : _dnaImages) {
        if (!icon) continue;
        icon->gameObject().SetActive(true);
        engine::Transform& t = icon->transform();
        // Clears tweens left from an earlier run, including delayed ones. MoveToBalance must not
        // do the same, as it would cancel the burst started here.
        engine::KillTweens(t);
        const engine::Vector3 out(engine::Random::Range(-kSpread, kSpread), engine::Random::Range(-kSpread, kSpread),
                                  0);
        engine::TweenScale(t, 1, kGrow);
        engine::TweenLocalMove(t, out, kBurst);
    }
    LevelWinnings::ClearLevelCoins();
    MoveToBalance();
}

void DnaImagePool::MoveToBalance() {
    UIEventServices::CallOnShowRewardBalance();
    for (const engine::Ptr<engine::Image>& icon : _dnaImages) {
        if (!icon) continue;
        engine::Transform& t = icon->transform();
        // The burst ends at 1 s, the flight runs from 1 to 1.65 s and the shrinking from 1.25 to
        // 1.9 s, so the bank update at 1.75 s falls while the icons vanish.
        if (_balancePoint) engine::TweenMove(t, _balancePoint->position(), kFlight).SetDelay(kBurst);
        engine::TweenScale(t, 0, kFlight).SetDelay(kShrinkDelay);
    }
    // An inactive object cannot run the coroutine, so the bank is updated straight away.
    if (gameObject().activeInHierarchy())
        StartCoroutine(AnnounceBalanceAfter(kBankDelay));
    else
        LevelWinnings::UpdatePlayerBank();
}

engine::Routine DnaImagePool::AnnounceBalanceAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    LevelWinnings::UpdatePlayerBank();
}

}  // namespace Gorvane::UI
