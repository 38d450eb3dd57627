/*
 * Drives an enemy through waiting, charging, standing and striking on timers, while Update turns
 * its body towards the target. StartBehav sets the target and starts Cycle, which starts Run
 * beside itself for the charge and ends it by clearing _charging. After the strike the cycle
 * either loops or ends and waits for OnCompletedAttack. The player's death stops everything, and
 * the rebirth starts the fight again with the remembered hero.
 */
#include "game/enemies/behaviours/AdvancedMeleeCombat.h"

#include "engine/anim/Animator.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "game/enemies/BehaviourController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/abilities/ASpell.h"
#include "game/enemies/behaviours/FaceOnFloor.h"
#include "game/enemies/behaviours/RangedAttackTrigger.h"
#include "game/enemies/behaviours/RangedEscapeTrigger.h"
#include "game/hero/PlayerHero.h"
#include "game/services/Services.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::Characters {

void AdvancedMeleeCombat::Init(engine::Ptr<Enemy> enemy) {
    AEnemyBehav::Init(enemy);
    _enemy = enemy;
    if (_attackTrigger) _attackTrigger->Init(this);
    if (_escapetrigger) _escapetrigger->Init(this);
    StartFollow();
}

void AdvancedMeleeCombat::StartBehav(engine::Ptr<MainHero::PlayerHero> hero) {
    _hero = hero;
    _target = hero ? engine::Ptr<engine::Transform>(&hero->transform()) : nullptr;
    _start = true;
    StartCycle();
}

// Recorded and passed to the enemy; the cycle's timing does not depend on it.
void AdvancedMeleeCombat::PlayerCatch(bool playerCatch) {
    _playerCatch = playerCatch;
    if (_enemy) _enemy->OnPlayerCatch(playerCatch);
}

void AdvancedMeleeCombat::OnCompletedAttack() {
    if (!_start) return;
    // A report from inside the strike comes while the cycle still runs.
    if (_cycle.IsRunning())
        _reportedDuringStrike = true;
    else
        StartCycle();
}

// The subscriptions follow the enabled state, so a disabled behaviour does not react to the
// player's death or rebirth.
void AdvancedMeleeCombat::OnEnable() {
    Services::OnPlayerDead += engine::Delegate<void()>(this, &AdvancedMeleeCombat::StopBehav);
    Services::OnPlayerReborn += engine::Delegate<void()>(this, &AdvancedMeleeCombat::RestartBehav);
}

void AdvancedMeleeCombat::OnDisable() {
    Services::OnPlayerDead -= engine::Delegate<void()>(this, &AdvancedMeleeCombat::StopBehav);
    Services::OnPlayerReborn -= engine::Delegate<void()>(this, &AdvancedMeleeCombat::RestartBehav);
}

void AdvancedMeleeCombat::Update() {
    if (_target) FaceOnFloor(Body(), _target->position());
}

// With the default times of 2, 2 and 1 seconds the charge starts at 2, ends at 4 and the strike
// comes at 5.
engine::Routine AdvancedMeleeCombat::Cycle() {
    for (;;) {
        SetFlags(true, false);
        co_await engine::WaitForSeconds{_runDelay};
        SetFlags(false, true);
        // Set before Run starts, because Run tests it ahead of its first push.
        _charging = true;
        StartCoroutine(Run());
        co_await engine::WaitForSeconds{_runStateDuration};
        _charging = false;
        Stand();
        SetFlags(true, false);
        co_await engine::WaitForSeconds{_attackDelay};
        SetFlags(false, false);
        Stand();
        // Cleared just before Attack, since the ability may report from inside that call. Such a
        // report finds the cycle running and sets the flag, and the loop then goes on; ending here
        // instead would leave nobody to start the next cycle.
        _reportedDuringStrike = false;
        if (_enemy && _enemy->BehaviourController()) _enemy->BehaviourController()->Attack();
        // An ability that reports its attack starts the next cycle itself.
        const bool reports = _enemy && _enemy->Spell() && _enemy->Spell()->ReportsCompletedAttack();
        if (reports && !_reportedDuringStrike) co_return;
    }
}

// Each push is cancelled after kPushPeriod, so speed does not build up from push to push. The
// direction is read anew each time, so the charge bends with the turning body.
engine::Routine AdvancedMeleeCombat::Run() {
    while (_charging) {
        if (_rigidbody)
            _rigidbody->AddForce(Body().forward() * _moveSpeed, engine::ForceMode::VelocityChange);
        co_await Quarn::Utils::Yielders::Get(kPushPeriod);
        Stand();
    }
}

void AdvancedMeleeCombat::StartCycle() {
    if (_cycle.IsRunning() || !gameObject().activeInHierarchy()) return;
    _cycle = StartCoroutine(Cycle());
}

void AdvancedMeleeCombat::SetFlags(bool idle, bool run) {
    const engine::Ptr<engine::Animator> animator = _enemy ? _enemy->Animator() : nullptr;
    if (!animator) return;
    animator->SetBool("idle", idle);
    animator->SetBool("run", run);
}

void AdvancedMeleeCombat::Stand() {
    if (_rigidbody) _rigidbody->SetVelocity(engine::Vec3::zero);
}

// Clears the handle and the flags so that StartBehav can begin afresh. _hero is kept on purpose
// for RestartBehav, while the null target stops the turning.
void AdvancedMeleeCombat::StopBehav() {
    StopAllCoroutines();
    _cycle = {};
    _charging = false;
    _target = nullptr;
    _start = false;
    _playerCatch = false;
    if (_enemy && _enemy->BehaviourController()) _enemy->BehaviourController()->Diactivate();
    Stand();
}

void AdvancedMeleeCombat::RestartBehav() {
    if (_hero) StartBehav(_hero);
}

// Moves and turns the enemy itself when there is one, else this object.
engine::Transform& AdvancedMeleeCombat::Body() const {
    return _enemy ? _enemy->transform() : transform();
}

}  // namespace Gorvane::Unit::Characters
