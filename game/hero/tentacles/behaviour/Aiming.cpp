/*
 * Keeps the tentacle pointed at an attacked enemy and fires bullets after a wind-up. Entering sets
 * the aim and the tail; OnShot only arms a timer, which OnFrameUpdate runs down before it calls
 * SpawnBullet. The state then stays ready for another shot until OnEndAttackEnemy returns it to
 * Idle.
 */
#include <any>

#include "engine/anim/TailAnimator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/observer/Pack.h"
#include "game/hero/tentacles/AimTentacle.h"
#include "game/hero/tentacles/ConvergingRamp.h"
#include "game/hero/tentacles/behaviour/TentacleStates.h"

namespace Gorvane::Unit::MainHero::Tentacle::Behaviour {

using Tolvic::Observer::Pack;

void Aiming::Enabled(const Pack& data) {
    Tentacle& tentacle = Owner();
    const auto* target = data.Get<engine::Ptr<engine::Transform>>(0);
    const bool* fake = data.Get<bool>(1);
    // A Pack without a flag counts as a real target.
    _fake = fake && *fake;
    tentacle.SetIsEat(false);
    OnSetParametrs(Settings::TentacleState::Aiming);
    if (_fake) {
        if (const engine::Ptr<AimTentacle>& aim = tentacle.Aim()) {
            aim->SetTargte(nullptr, kAimHeight, true);
            if (engine::TailAnimator* tail = Tail()) tail->IKTarget = engine::Ptr<engine::Transform>(&aim->transform());
        }
    } else {
        AimAt(target ? *target : nullptr, kAimHeight);
    }
    if (engine::TailAnimator* tail = Tail()) {
        // Set after the preset, so these constants override whatever it wrote to the same fields.
        tail->LengthMultiplier = kLength;
        tail->IKBaseReactionWeight = kReactionWeight;
        tail->ApplyIKLimits();
    }
}

void Aiming::OnShot() {
    // A shot ordered during the wind-up is dropped, not queued.
    if (isShot) return;
    isShot = true;
    timerShot = kWindUpTime;
    _elapsed = 0;
    if (engine::TailAnimator* tail = Tail()) {
        tail->ReactionSpeed = kWindUpReaction;
        tail->ApplyIKLimits();
    }
}

void Aiming::OnFrameUpdate() {
    if (!isShot) return;
    engine::TailAnimator* tail = Tail();
    if (timerShot > _elapsed) {
        // The tentacle draws back while the wind-up runs, and lets go at its end.
        const float progress = ConvergingStep(timerShot, _elapsed, engine::Time::deltaTime());
        if (tail) {
            // At progress 0.25 the weight is three quarters of kReactionWeight; it falls towards 0
            // and is restored in full at release.
            tail->IKBaseReactionWeight = kReactionWeight * (1 - progress);
            tail->ApplyIKLimits();
        }
        return;
    }
    if (tail) {
        tail->ReactionSpeed = kShotReaction;
        tail->IKBaseReactionWeight = kReactionWeight;
        tail->ApplyIKLimits();
    }
    // Cleared before the bullet is spawned, so the next OnShot is accepted from here on.
    isShot = false;
    Owner().SpawnBullet();
}

void Aiming::OnEndAttackEnemy() {
    GotoState<Idle>();
}

}  // namespace Gorvane::Unit::MainHero::Tentacle::Behaviour
