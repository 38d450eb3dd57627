// The states of the enemy grab: TargetingEnemy, DockingEnemy and EatEnemy.
#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/observer/Pack.h"
#include "game/hero/PlayerHero.h"
#include "game/hero/tentacles/AimTentacle.h"
#include "game/hero/tentacles/TentacleCore.h"
#include "game/hero/tentacles/TentaclesManager.h"
#include "game/hero/tentacles/behaviour/TentacleStates.h"

namespace Gorvane::Unit::MainHero::Tentacle::Behaviour {

using Tolvic::Observer::Pack;
using TentacleState = Settings::TentacleState;

namespace {
// Yields null when the Pack has no such transform, so callers must check the result before using
// it.
engine::Ptr<engine::Transform> TransformAt(const Pack& data, std::size_t index) {
    const auto* t = data.Get<engine::Ptr<engine::Transform>>(index);
    return t ? *t : nullptr;
}

// Calls `f` one frame later.
template <class F>
engine::Routine NextFrameThen(F f) {
    // The callable is taken by value and lives in the coroutine's frame, since the caller's own
    // copy is gone by the next frame.
    co_await engine::NextFrame{};
    f();
}
}  // namespace

// --- TargetingEnemy -----------------------------------------------------------------------------

void TargetingEnemy::Enabled() {
    // Entry without a Pack is for manual control: with Auto off it applies the preset, with Auto
    // on it does nothing. Neither way sets an aim or starts a ramp. DockingEnemy and EatEnemy
    // follow the same pattern.
    if (!Owner().Auto) OnSetParametrs(TentacleState::TargetEnemy);
}

void TargetingEnemy::Enabled(const Pack& data) {
    Tentacle& tentacle = Owner();
    OnSetParametrs(TentacleState::TargetEnemy);
    _point = TransformAt(data, 0);
    const auto* scale = data.Get<engine::Vector3>(1);
    AimAt(_point, kAimHeight);
    if (const engine::Ptr<TentacleCore>& core = tentacle.Core()) {
        // The core is attached to the aim point, so it goes where the tentacle reaches.
        if (const engine::Ptr<AimTentacle>& aim = tentacle.Aim())
            core->SetCustomParent(engine::Ptr<engine::Transform>(&aim->transform()));
        // A missing scale counts as (1, 1, 1).
        const engine::Vector3 s = scale ? *scale : engine::Vector3(1, 1, 1);
        core->SetCustomScale(s.x, s.y, s.z, StateSettings().TentacleCoreScaleDivider());
    }
    // Started after the preset, so the ramp begins at whatever length the tail has once the preset
    // is on.
    StartRamp(StateSettings().EnemyMaxLenghtValue(), StateSettings().EnemyTargetTime());
}

void TargetingEnemy::OnFrameUpdate() {
    // The reach holds at its end value once the ramp is done.
    if (StepRamp()) FinishRamp();
}

// The same event moves the grab on twice: the first call leads from here to DockingEnemy, the
// second from there to EatEnemy. States that keep the base answer go to EatEnemy directly.
void TargetingEnemy::OnEnemyStartEat(engine::Ptr<engine::Transform> point) {
    if (Owner().Auto) GotoState<DockingEnemy>(Pack{std::any(point)});
}

// --- DockingEnemy -------------------------------------------------------------------------------

void DockingEnemy::Enabled() {
    if (!Owner().Auto) OnSetParametrs(TentacleState::DockingEnemy);
}

void DockingEnemy::Enabled(const Pack& data) {
    OnSetParametrs(TentacleState::DockingEnemy);
    _point = TransformAt(data, 0);
    const engine::Ptr<TentacleCore>& core = Owner().Core();
    // Runs once the core is full, or at once when there is no core. It uses this, so it must stay
    // Guarded: the fill can outlast the states. The guard tests that the states still exist, not
    // that DockingEnemy is still the current one.
    auto full = Guarded([this] {
        PlayEatingFx();
        // The main tentacle lifts the anchor whether or not an effect was free to play.
        if (Owner().IsMain()) Lift();
    });
    if (core)
        core->ChangeMaterialValue(1, StateSettings().FillingEnemyCoreTime(), std::move(full));
    else
        full();
}

// Raises the anchor and reports to the manager at the end of the move. Without an anchor there is
// no tween, and hence no report.
void DockingEnemy::Lift() {
    engine::Transform* point = _point.get();
    if (!point) return;
    engine::TweenLocalMoveY(*point, kLiftHeight, StateSettings().ChangeTransformTime())
        .SetEase(StateSettings().MoveYEase())
        .OnComplete(Guarded([this, anchor = _point] {
            // The anchor is captured as a copy, so the report names the one that was lifted even
            // if _point has changed since.
            if (const engine::Ptr<TentaclesManager>& manager = Owner().tentaclesManager())
                manager->OnComplete(anchor);
        }));
}

void DockingEnemy::OnEnemyStartEat(engine::Ptr<engine::Transform> point) {
    if (Owner().Auto) GotoState<EatEnemy>(Pack{std::any(point)});
}

// --- EatEnemy -----------------------------------------------------------------------------------

void EatEnemy::Enabled() {
    if (!Owner().Auto) OnSetParametrs(TentacleState::EatEnemy);
}

void EatEnemy::Enabled(const Pack& data) {
    OnSetParametrs(TentacleState::EatEnemy);
    _point = TransformAt(data, 0);
    // Here the running flag means the pull: the length is not ramped.
    StartRamp(0, StateSettings().EnemyEatTime());
}

// Pulls the anchor to the hero frame by frame, then schedules Swallow once.
void EatEnemy::OnFrameUpdate() {
    if (!smooth) return;
    engine::Transform* point = _point.get();
    const PlayerHero* hero = Owner().Hero().get();
    // If the anchor or the hero is gone, the pull ends and Swallow is not scheduled.
    if (!point || !hero) {
        smooth = false;
        return;
    }
    // Read anew every frame, so the anchor follows a moving hero.
    const engine::Vector3 home = hero->transform().position();
    if (engine::Distance(point->position(), home) > kSwallowDistance) {
        // A pulling speed of 10 at a frame time of 0.02 moves the anchor by 0.2; MoveTowards does
        // not overshoot the hero.
        const float step = StateSettings().PullingSpeed() * engine::Time::deltaTime();
        point->SetPosition(engine::MoveTowards(point->position(), home, step));
        return;
    }
    // Must be cleared here, or every following frame would start another Swallow.
    smooth = false;
    // Only the main tentacle takes the anchor along; the others leave its parent alone.
    if (Owner().IsMain()) point->SetParent(engine::Ptr<engine::Transform>(&Owner().transform()), true);
    Owner().StartCoroutine(NextFrameThen(Guarded([this] { Swallow(); })));
}

// Empties the core, shrinks the anchor and shrinks the core side by side, all over EnemyEatTime.
// The anchor belongs to the main tentacle alone, so EndEatEnemy is called from that one and not
// from its helpers.
void EatEnemy::Swallow() {
    Tentacle& tentacle = Owner();
    const TentacleStateSettings& settings = StateSettings();
    const engine::Ptr<TentacleCore> core = tentacle.Core();
    // Not Guarded, as it touches nothing but the core, which it captures and checks itself. The
    // core is thus reset even if the tentacle's states have been replaced.
    if (core) core->ChangeMaterialValue(0, settings.EnemyEatTime(), [core] {
            if (core) core->ResetTarnsform();
        });
    if (tentacle.IsMain()) {
        if (engine::Transform* point = _point.get()) {
            engine::TweenScale(*point, 0.0f, settings.EnemyEatTime())
                .SetEase(settings.EnemyScaleEase())
                .OnComplete(Guarded([this, anchor = _point] {
                    // The anchor may vanish during the tween; the manager is told of the end
                    // regardless.
                    if (engine::Transform* p = anchor.get()) p->gameObject().SetActive(false);
                    if (const engine::Ptr<TentaclesManager>& manager = Owner().tentaclesManager())
                        manager->EndEatEnemy();
                }));
        }
    }
    if (!core) return;
    engine::TweenScale(core->transform(), settings.MinTentacleCoreScale(), settings.EnemyEatTime())
        .SetEase(settings.EnemyScaleEase())
        .OnComplete(Guarded([this] {
            // An attack order may have taken the tentacle elsewhere meanwhile: it stays there.
            if (Owner().Auto && Owner().CurrentState() == this) GotoState<Idle>();
        }));
}

}  // namespace Gorvane::Unit::MainHero::Tentacle::Behaviour
