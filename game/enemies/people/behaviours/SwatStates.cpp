/*
 * Drives the soldier's round and its reaction to the hero. Idle, when there is a patrol list,
 * passes straight on to Run, which comes back to Idle once the point or look direction is reached.
 * When the hero comes near, a short turn is started, and its completion enters Shot; an escape
 * then leads to Find, which falls back to Idle when its time runs out. Turns are tweens that can
 * finish after their state has been left, so their callbacks check the current state before
 * switching.
 */
#include "game/enemies/people/behaviours/SwatStates.h"

#include <any>
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/observer/Pack.h"
#include "game/enemies/people/CharacterProvider.h"
#include "game/enemies/people/Swat.h"
#include "game/hero/PlayerHero.h"

namespace Gorvane::Unit::Characters::Behaviours {

using MainHero::PlayerHero;
using Tolvic::Observer::Pack;

void Abase_swat::OnPlayerEat() {
    GotoState<Death>();
}

void Abase_swat::OnPlayerShot(const engine::Ptr<PlayerHero>& hero) {
    LookAt(hero, true);
}

// A null hero means neither a turn nor a shot. Shot passes false for thenShoot because it is
// already firing; the other callers enter Shot through the tween's completion.
void Abase_swat::LookAt(const engine::Ptr<PlayerHero>& hero, bool thenShoot) {
    if (!hero) return;
    Swat& swat = StateOwner();
    engine::Transform& t = swat.transform();
    // The soldier turns about its own upright axis only.
    engine::Vector3 to = hero->transform().position() - t.position();
    to.y = 0;
    // A hero straight above or below leaves no horizontal direction to look along, so the present
    // rotation is kept; the tween still runs its 0.15 s and the shot still follows.
    engine::Tween look = engine::TweenRotateQuaternion(
        t, glm::length(to) > 1e-4f ? engine::LookRotation(to) : t.rotation(), kLookDuration);
    if (!thenShoot) return;
    // The callback runs after this call has returned, so it holds its own pointer to the soldier
    // and tests it before asking for the current state.
    const engine::Ptr<Swat> owner(&swat);
    look.OnComplete([this, owner, hero] {
        // Eaten, or moved on, while it turned: nothing more to do here.
        if (!owner || owner->CurrentState() != this) return;
        GotoState<Shot>(Pack{std::any(hero)});
    });
}

void Abase_swat::SetAnimationFlag(bool value) {
    if (AnimName.empty()) return;
    const auto& provider = StateOwner().CharacterProvider();
    if (!provider || !provider->Animator()) return;
    provider->Animator()->SetBool(AnimName, value);
}

// --- Idle ---

void Idle::Enabled() {
    Abase_swat::Enabled();
    Swat& swat = StateOwner();
    // Without a patrol list the soldier stays in Idle and still answers the hero through the base
    // class.
    if (!swat.CanPatrol()) return;
    // By reference: a 3D point is too big for a message value and would take the heap at every turn.
    GotoState<Run>(Pack{std::any(std::cref(swat.NextPatrolTarget())), std::any(swat.IsStatic())});
}

// --- Run ---

Run::Run(Swat& owner) : Abase_swat(owner, owner.IsStatic() ? "Idle" : "Run") {}

void Run::Enabled(const Pack& data) {
    Abase_swat::Enabled(data);
    Swat& swat = StateOwner();
    _agent = swat.Agent();
    const auto* point = data.Get<engine::Vector3>(0);
    const auto* kept = data.Get<std::reference_wrapper<const engine::Vector3>>(0);
    const auto* isStatic = data.Get<bool>(1);
    _static = isStatic && *isStatic;
    // Accepts the point by value or as the reference Idle sends, and copies it, so a later
    // NextPatrolTarget cannot move the target of a walk in progress.
    _targetPoint = point ? *point : kept ? kept->get() : swat.transform().position();
    // Here the target is a local Euler rotation, not a place; the tween's end, not OnFrameUpdate,
    // returns to Idle for the next direction.
    if (_static) {
        const engine::Ptr<Swat> owner(&swat);
        engine::TweenLocalRotate(swat.transform(), _targetPoint, swat.DurationToPoint(),
                                 engine::RotateMode::Fast)
            .OnComplete([this, owner] {
                if (owner && owner->CurrentState() == this) GotoState<Idle>();
            });
        return;
    }
    if (!_agent) return;
    // Entered while the soldier is being made, the level's mesh may not be there yet: the first
    // physics step sets the destination then.
    if (swat.started()) _agent->SetDestination(_targetPoint);
    // Undoes the Stop that OnPlayerShot gives the agent in Run and Find.
    _agent->Resume();
}

void Run::OnFrameUpdate() {
    if (_static || !_agent) return;
    if (engine::Distance(StateOwner().transform().position(), _targetPoint) <= kReachDistance) {
        GotoState<Idle>();
        return;
    }
    _agent->SetDestination(_targetPoint);
}

void Run::OnPlayerShot(const engine::Ptr<PlayerHero>& hero) {
    if (_agent) _agent->Stop();
    // Must come before the base call: afterwards it would also remove the new turn to the hero,
    // whose completion starts the shooting.
    engine::KillTweens(StateOwner().transform());
    Abase_swat::OnPlayerShot(hero);
}

// --- Shot ---

void Shot::Enabled(const Pack& data) {
    Abase_swat::Enabled(data);
    const auto* hero = data.Get<engine::Ptr<PlayerHero>>(0);
    _hero = hero ? *hero : nullptr;
    if (_hero) _heroPositionOnShot = _hero->transform().position();
    StateOwner().Shot();
    _timer = _timerValue;
}

void Shot::OnFrameUpdate() {
    _timer -= engine::Time::deltaTime();
    if (_timer > 0) return;
    // The timer restarts from the full value and drops any overshoot: with 0.1 s frames it passes
    // zero on the eighth, so shots come every 0.8 s rather than 0.75.
    _timer = _timerValue;
    StateOwner().Shot();
}

void Shot::OnPlayerShot(const engine::Ptr<PlayerHero>& hero) {
    // Turning without re-entering Shot leaves the timer running; a fresh entry would fire an extra
    // bullet at once.
    LookAt(hero, false);
}

void Shot::OnPlayerEscape(const engine::Ptr<engine::Transform>& target) {
    GotoState<Find>(Pack{std::any(target)});
}

// --- Find ---

void Find::Enabled(const Pack& data) {
    Abase_swat::Enabled(data);
    _isRotate = false;
    _agent = StateOwner().Agent();
    if (_agent) _agent->Resume();
    const auto* target = data.Get<engine::Ptr<engine::Transform>>(0);
    _heroPosition = target ? *target : nullptr;
    _time = kSearchTime;
    _activate = true;
}

void Find::OnFrameUpdate() {
    if (!_activate) return;
    const float dt = engine::Time::deltaTime();
    if (_heroPosition) {
        engine::Transform& t = StateOwner().transform();
        // Moves the transform directly by at most 10 units per second, 0.2 in a 0.02 s frame, so a
        // full search covers up to 20. The target's position is read anew each frame, so a moving
        // target is followed.
        t.SetPosition(engine::MoveTowards(t.position(), _heroPosition->position(), kSpeed * dt));
    }
    _time -= dt;
    if (_time > 0) return;
    _activate = false;
    GotoState<Idle>();
}

void Find::OnPlayerShot(const engine::Ptr<PlayerHero>& hero) {
    // As in Run, old tweens go before the base call starts the turn to the hero.
    engine::KillTweens(StateOwner().transform());
    if (_agent) _agent->Stop();
    Abase_swat::OnPlayerShot(hero);
}

// A new escape during the search swaps the target and restarts the full two seconds without
// re-entering the state.
void Find::OnPlayerEscape(const engine::Ptr<engine::Transform>& target) {
    _heroPosition = target;
    _time = kSearchTime;
    _activate = true;
}

// --- Death ---

void Death::Enabled() {
    Abase_swat::Enabled();
    StateOwner().gameObject().SetActive(false);
}

}  // namespace Gorvane::Unit::Characters::Behaviours
