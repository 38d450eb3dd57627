/*
 * Drives a close-range enemy with three coroutines: a follow loop of pushes, a fight cycle that
 * restarts this loop and strikes, and a delayed return after the hero escapes. The attack sphere
 * steers them through StopFollow and StartFollow, the escape sphere through PlayerCatch, and the
 * hero's death and rebirth through StopBehav and RestartBehav. Until StartBehav sets _start,
 * StartFollow and StopFollow return at once, so the triggers can be linked during Init. Pushes go
 * along the body's forward, which Update keeps turned to the target except during a side step.
 */
#include "game/enemies/behaviours/MeleeCombat.h"

#include "engine/anim/Animator.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "game/enemies/BehaviourController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBody.h"
#include "game/enemies/behaviours/FaceOnFloor.h"
#include "game/enemies/behaviours/RangedAttackTrigger.h"
#include "game/enemies/behaviours/RangedEscapeTrigger.h"
#include "game/hero/PlayerHero.h"
#include "game/services/Services.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::Characters {

namespace {

// Wraps each angle into the range from 0 up to 360: -90 becomes 270 and 450 becomes 90.
engine::Vector3 PositiveEuler(const engine::Vector3& e) {
    return {engine::Mathf::Repeat(e.x, 360), engine::Mathf::Repeat(e.y, 360),
            engine::Mathf::Repeat(e.z, 360)};
}

}  // namespace

float MeleeCombat::NextSideStep(float lastStep, float offset, int draw) {
    // With an offset of 30, the first step is -30 or 30; after 30 comes -30 or 0, after -30 comes
    // 30 or 0. A step of 0 leads back to this first case, so 30, 0, 30 is possible.
    if (lastStep == 0) return draw == 1 ? -offset : offset;
    if (lastStep > 0) return draw == 1 ? -offset : 0.0f;
    return draw == 1 ? offset : 0.0f;
}

void MeleeCombat::Init(engine::Ptr<Enemy> enemy) {
    AEnemyBehav::Init(enemy);
    _enemy = enemy;
    if (_attackTrigger) _attackTrigger->Init(this);
    if (_escapetrigger) _escapetrigger->Init(this);
    StartFollow();
}

void MeleeCombat::StartBehav(engine::Ptr<MainHero::PlayerHero> hero) {
    _hero = hero;
    _target = hero ? engine::Ptr<engine::Transform>(&hero->transform()) : nullptr;
    _start = true;
    if (_noAutoAttack)
        StartFollowLoop();
    else
        StartControlCycle();
}

void MeleeCombat::StopFollow() {
    if (!_start) return;
    if (!_boss) {
        if (_enemy && _enemy->BehaviourController()) _enemy->BehaviourController()->Attack();
        // Ends the fight cycle too, so no timed strike follows until a new cycle is started.
        StopAll();
        Stand();
        return;
    }
    // A boss keeps its running cycle, whose next strike comes at the end of its follow.
    Stand();
    // Has an effect only when the boss's cycle has ended, for example by its own exit on a caught
    // hero.
    StartControlCycle();
}

void MeleeCombat::StartFollow() {
    if (!_start) return;
    if (_enemy && _enemy->BehaviourController()) _enemy->BehaviourController()->Diactivate();
    StartControlCycle();
}

void MeleeCombat::PlayerCatch(bool playerCatch) {
    _playerCatch = playerCatch;
    if (_enemy) _enemy->OnPlayerCatch(playerCatch);
    if (playerCatch) {
        StopFollow();
        return;
    }
    _activate = false;
    // Also clears _cycle; with the old cycle still running, the StartFollow below would start
    // nothing.
    StopAll();
    Stand();
    if (_noAutoAttack)
        StartFollowLoop();
    else if (_useDelayOnPlayerEscape && gameObject().activeInHierarchy())
        _escape = StartCoroutine(FollowAfterEscape());
    else
        StartFollow();
}

void MeleeCombat::OnDeath() {
    StopAll();
}

void MeleeCombat::OnEnable() {
    Services::OnPlayerDead += engine::Delegate<void()>(this, &MeleeCombat::StopBehav);
    Services::OnPlayerReborn += engine::Delegate<void()>(this, &MeleeCombat::RestartBehav);
}

// Must name the same object and methods as OnEnable, or a disabled enemy would still react to the
// hero's death and rebirth.
void MeleeCombat::OnDisable() {
    Services::OnPlayerDead -= engine::Delegate<void()>(this, &MeleeCombat::StopBehav);
    Services::OnPlayerReborn -= engine::Delegate<void()>(this, &MeleeCombat::RestartBehav);
}

void MeleeCombat::Update() {
    engine::Transform& body = Body();
    if (!(_useOffset && _ignoreRotate) && _target) FaceOnFloor(body, _target->position());
    // Recorded after the turn to the target, so Fight bases its side step on this frame's yaw.
    _currentRotate = PositiveEuler(body.eulerAngles());
}

engine::Routine MeleeCombat::Follow() {
    for (;;) {
        if (_enemy && _enemy->Animator()) _enemy->Animator()->SetBool("run", true);
        if (_rigidbody)
            _rigidbody->AddForce(Body().forward() * _moveSpeed, engine::ForceMode::VelocityChange);
        co_await Quarn::Utils::Yielders::Get(kPushPeriod);
        if (_playerCatch) co_return;
        // Clearing the velocity before the next push keeps the speed at one push; otherwise four
        // pushes at speed 1 would add up towards 4.
        Stand();
    }
}

engine::Routine MeleeCombat::Fight() {
    for (;;) {
        StartFollowLoop();
        // With the default times a strike comes every 2 seconds, 1 of following and 1 of delay;
        // side steps add 0.15.
        co_await engine::WaitForSeconds{_moveDuration};
        // The follow phase is over: every other routine stops and the strike comes.
        StopCoroutine(_follow);
        // The two are stopped one by one because StopAll would end this cycle as well.
        StopCoroutine(_escape);
        _follow = _escape = {};
        Strike();
        co_await engine::WaitForSeconds{_delayAfterAttack};
        // Reopens the boss's strike, which Strike closes through _attack.
        _attack = false;
        if (!_useOffset) continue;
        if (_playerCatch) co_return;
        ++_test;
        engine::Transform& body = Body();
        // Strike 1 leaves the facing alone, strike 2 turns aside, strike 3 gives the turning back
        // to Update, strike 4 turns aside again.
        if (_test % 2 == 0) {
            // Turned aside, the next follow runs off that way.
            _ignoreRotate = true;
            Stand();
            _tempOffset = NextSideStep(_tempOffset, _offset, engine::Random::Range(0, 2));
            engine::TweenRotate(
                body, engine::Vector3(_currentRotate.x, _currentRotate.y + _tempOffset, _currentRotate.z),
                kSideStepTime);
            // Waits as long as the tween runs, so the next follow pushes along the finished turn.
            co_await engine::WaitForSeconds{kSideStepTime};
        } else {
            engine::TweenRotate(body, _currentRotate, kSideStepTime);
            co_await engine::WaitForSeconds{kSideStepTime};
            _ignoreRotate = false;
        }
    }
}

engine::Routine MeleeCombat::FollowAfterEscape() {
    co_await engine::WaitForSeconds{_delayOnPlayerEscape};
    StartFollow();
}

void MeleeCombat::StartFollowLoop() {
    if (!gameObject().activeInHierarchy()) return;
    // Unlike the fight cycle, a running follow loop is replaced, so its push timing begins afresh.
    StopCoroutine(_follow);
    _follow = StartCoroutine(Follow());
}

void MeleeCombat::StartControlCycle() {
    if (_cycle.IsRunning() || !gameObject().activeInHierarchy()) return;
    _cycle = StartCoroutine(Fight());
}

void MeleeCombat::StopAll() {
    StopAllCoroutines();
    _cycle = _follow = _escape = {};
}

void MeleeCombat::Stand() {
    if (_rigidbody) _rigidbody->SetVelocity(engine::Vec3::zero);
}

void MeleeCombat::Strike() {
    Stand();
    if (_enemy && _enemy->Animator() && _enemy->EnemyBody()) _enemy->EnemyBody()->Bounce();
    const auto controller = _enemy ? _enemy->BehaviourController() : nullptr;
    if (!_boss) {
        if (controller) controller->Attack();
        return;
    }
    if (_attack) return;
    if (_enemy && _enemy->Animator()) _enemy->Animator()->SetTrigger("Attack");
    if (controller) controller->Attack();
    _attack = true;
}

void MeleeCombat::StopBehav() {
    StopAll();
    _target = nullptr;
    // From here on the attack sphere's reports are ignored until the next StartBehav.
    _start = false;
    _playerCatch = false;
    if (_enemy && _enemy->BehaviourController()) _enemy->BehaviourController()->Diactivate();
    Stand();
}

void MeleeCombat::RestartBehav() {
    // StopBehav clears _target but keeps _hero, which is what lets this repeat the normal start.
    // It is null if no start came before, and then nothing happens.
    if (_hero) StartBehav(_hero);
}

engine::Transform& MeleeCombat::Body() const {
    return _enemy ? _enemy->transform() : transform();
}

}  // namespace Gorvane::Unit::Characters
