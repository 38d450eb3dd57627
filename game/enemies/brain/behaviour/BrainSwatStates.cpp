/*
 * Moves the soldier through its states. Idle watches until there is a hero, Shot keeps facing it,
 * and an escape leads to Pursue, which after its time runs out looks round and goes on to
 * ReturnHome and from there to Idle; the brain's death leads to Neutral and being eaten to Death.
 * The target travels between states as a transform in a Pack. Turns run as tweens on the soldier's
 * transform, so Idle and Pursue kill them on leaving, and their callbacks check that the state is
 * still current.
 */
#include "game/enemies/brain/behaviour/BrainSwatStates.h"

#include <any>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "foundation/observer/Pack.h"
#include "game/enemies/BehaviourController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/brain/BrainSwat.h"
#include "game/hero/PlayerHero.h"

namespace Gorvane::Unit::Characters::Spell::Character::Behaviour {

using Tolvic::Observer::Pack;

namespace {
// Stored as exactly Ptr<Transform>, the type TargetOf asks for; std::any does not convert between
// pointer types.
Pack TargetPack(const engine::Ptr<engine::Transform>& target) {
    return Pack{std::any(target)};
}
}  // namespace

// --- base ---

void Abase_barinSwat::OnShot(const engine::Ptr<engine::Transform>& target) {
    // This is the default for each state; one that must ignore a call overrides it with an empty
    // body, as Neutral and Death do.
    GotoState<Shot>(TargetPack(target));
}

void Abase_barinSwat::OnPursing(const engine::Ptr<engine::Transform>& target) {
    GotoState<Pursue>(TargetPack(target));
}

void Abase_barinSwat::OnReturnHome() {
    GotoState<ReturnHome>();
}

void Abase_barinSwat::OnNeutral() {
    GotoState<Neutral>();
}

void Abase_barinSwat::OnPlayerEat() {
    GotoState<Death>();
}

bool Abase_barinSwat::IsCurrent() const {
    return StateOwner().CurrentState() == this;
}

void Abase_barinSwat::Face(const engine::Vector3& point) const {
    engine::Transform& t = StateOwner().transform();
    engine::Vector3 to = point - t.position();
    // Height is dropped: from the origin, a point at (3, 5, 0) gives the direction (3, 0, 0). A
    // point straight above or below leaves no direction to look in, so the rotation is kept.
    to.y = 0;
    if (glm::length(to) > 1e-4f) t.SetRotation(engine::LookRotation(to));
}

engine::Tween Abase_barinSwat::Sweep(const engine::Vector3& heading, std::function<void()> then) {
    engine::Transform& t = StateOwner().transform();
    // From a heading of 90 degrees the soldier turns to 120 and then to 60, in 2.5 seconds with
    // the delay.
    const engine::Vector3 side{0, kSweep, 0};
    // The state lives inside the soldier, so the callback must test the owner before IsCurrent
    // reads the state.
    const engine::Ptr<BrainSwat> owner(&StateOwner());
    engine::Tween sweep = engine::Tweens::Sequence();
    sweep.AppendInterval(kSweepDelay)
        .Append(engine::TweenRotate(t, heading + side, kSweepTurn))
        .Append(engine::TweenRotate(t, heading - side, kSweepTurn))
        .SetTarget(t)
        .OnComplete([this, owner, then = std::move(then)] {
            // Gone, or moved on meanwhile: the sweep ends with nothing after it.
            if (owner && IsCurrent()) then();
        });
    return sweep;
}

engine::Ptr<engine::Transform> Abase_barinSwat::TargetOf(const Pack& data) {
    const auto* target = data.Get<engine::Ptr<engine::Transform>>(0);
    return target ? *target : nullptr;
}

void Abase_barinSwat::SetAnimationFlag(bool value) {
    if (AnimName.empty()) return;
    if (const engine::Ptr<engine::Animator>& animator = StateOwner().Animator()) animator->SetBool(AnimName, value);
}

// --- Idle ---

void Idle::Enabled() {
    Abase_barinSwat::Enabled();
    BrainSwat& swat = StateOwner();
    // GotoState leaves this state, so nothing may follow it here: a turn started afterwards would
    // run on during Shot.
    if (const engine::Ptr<MainHero::PlayerHero> hero = swat.BrainHero()) {
        GotoState<Shot>(TargetPack(engine::Ptr<engine::Transform>(&hero->transform())));
        return;
    }
    const engine::Ptr<Enemy>& brain = swat.Enemy();
    if (!brain) {
        Patrol();
        return;
    }
    const engine::Ptr<BrainSwat> owner(&swat);
    // The brain's heading about the upright axis; the soldier stays upright.
    const engine::Vector3 heading{0, brain->transform().eulerAngles().y, 0};
    _turn = engine::TweenRotate(swat.transform(), heading, kTurnToBrain)
                .OnComplete([this, owner] {
                    if (owner && IsCurrent()) Patrol();
                });
}

void Idle::Patrol() {
    const engine::Vector3 heading = StateOwner().transform().eulerAngles();
    _startPoint = heading + engine::Vector3{0, kSweep, 0};
    _endPoint = heading - engine::Vector3{0, kSweep, 0};
    _turn = Sweep(heading, [this] { Patrol(); });
}

void Idle::Disabled() {
    _turn.Kill();
    engine::KillTweens(StateOwner().transform());
    Abase_barinSwat::Disabled();
}

// --- Pursue ---

void Pursue::Enabled(const Pack& data) {
    Abase_barinSwat::Enabled(data);
    BrainSwat& swat = StateOwner();
    _agent = swat.Agent();
    _target = TargetOf(data);
    _timer = _pursueTime;
    _searching = false;
    if (_target && _agent && _agent->isActiveAndEnabled()) _agent->SetDestination(_target->position());
}

void Pursue::OnFrameUpdate() {
    if (!_target) return;
    _timer -= engine::Time::fixedDeltaTime();
    // With a step of 0.02 seconds the 3 seconds last about 150 steps of up to 0.2 units, some 30
    // units of running.
    if (_timer > 0) {
        engine::Transform& t = StateOwner().transform();
        Face(_target->position());
        t.SetPosition(engine::MoveTowards(t.position(), _target->position(),
                                          _moveSpeed * engine::Time::fixedDeltaTime()));
        return;
    }
    // The chase is over: one look round, however many steps it takes.
    if (!_searching) Search();
}

void Pursue::Search() {
    _searching = true;
    if (_agent) _agent->Stop();
    _search = Sweep(StateOwner().transform().eulerAngles(), [this] { GotoState<ReturnHome>(); });
}

void Pursue::Disabled() {
    // A search cut short must not turn the soldier, or send it home, from another state.
    _search.Kill();
    engine::KillTweens(StateOwner().transform());
    _searching = false;
    if (_agent) _agent->Stop();
    Abase_barinSwat::Disabled();
}

// --- Shot ---

void Shot::Enabled(const Pack& data) {
    Abase_barinSwat::Enabled(data);
    _target = TargetOf(data);
}

void Shot::OnFrameUpdate() {
    if (_target) Face(_target->position());
}

// --- ReturnHome ---

void ReturnHome::Enabled() {
    Abase_barinSwat::Enabled();
    BrainSwat& swat = StateOwner();
    _agent = swat.Agent();
    const engine::Ptr<Enemy>& brain = swat.Enemy();
    if (!_agent || !brain || !_agent->isActiveAndEnabled()) return;
    // Pursue stops the agent on leaving, and so does this state, so it has to be resumed before it
    // can walk.
    _agent->Resume();
    _agent->SetDestination(brain->transform().position());
}

void ReturnHome::OnFrameUpdate() {
    BrainSwat& swat = StateOwner();
    const engine::Ptr<Enemy>& brain = swat.Enemy();
    // Exactly 15 units away still counts as home; without a brain the soldier is not home, and the
    // check below decides.
    const bool home =
        brain && engine::Distance(swat.transform().position(), brain->transform().position()) <= kHomeReach;
    // Without a way on (no agent, no path to the brain, or at the end of one that stops short of
    // it) the soldier would wait here for ever: it takes up its watch where it stands.
    const bool stuck = !home && (!_agent || !_agent->hasPath() || _agent->isStopped() ||
                                 _agent->remainingDistance() <= _agent->stoppingDistance() + 0.05f);
    if (!home && !stuck) return;
    if (_agent) _agent->Stop();
    // Idle asks for the brain's hero again, so a soldier that comes back during a fight goes on to
    // Shot.
    GotoState<Idle>();
}

void ReturnHome::Disabled() {
    if (_agent) _agent->Stop();
    Abase_barinSwat::Disabled();
}

// --- Death ---

void Death::Enabled() {
    Abase_barinSwat::Enabled();
    // While the brain lives, its controller sees the inactive soldier and hides the line to it.
    StateOwner().gameObject().SetActive(false);
}

}  // namespace Gorvane::Unit::Characters::Spell::Character::Behaviour
