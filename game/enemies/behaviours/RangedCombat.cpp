/*
 * Moves a shooting enemy by timed pushes along its forward, which Update keeps turned to the hero.
 * The attack sphere switches following and firing through StartFollow and StopFollow, while the
 * escape sphere starts and ends the retreat through PlayerCatch. Each loop checks _playerCatch
 * after its wait to see whether it still applies. StopAll ends both loops, so code that wants
 * movement afterwards starts a loop again.
 */
#include "game/enemies/behaviours/RangedCombat.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "game/enemies/BehaviourController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/behaviours/FaceOnFloor.h"
#include "game/enemies/behaviours/RangedAttackTrigger.h"
#include "game/enemies/behaviours/RangedEscapeTrigger.h"
#include "game/hero/PlayerHero.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::Characters {

void RangedCombat::Init(engine::Ptr<Enemy> enemy) {
    AEnemyBehav::Init(enemy);
    if (attackTrigger) attackTrigger->Init(this);
    if (escapeTrigger) escapeTrigger->Init(this);
    StartFollow();
}

void RangedCombat::SetRadius() {
    // The radius goes into the local scale, so the real reach also depends on the collider's own
    // size and the parent's scale.
    if (escapeTrigger) escapeTrigger->transform().SetLocalScale(engine::Vector3(_radiusEscapeTrigger));
    if (attackTrigger) attackTrigger->transform().SetLocalScale(engine::Vector3(_radiusAttackTrigger));
}

void RangedCombat::StartBehav(engine::Ptr<MainHero::PlayerHero> hero) {
    _target = hero ? engine::Ptr<engine::Transform>(&hero->transform()) : nullptr;
    _start = true;
    StartFollowLoop();
    if (_constantShot && m_enemy && m_enemy->BehaviourController()) m_enemy->BehaviourController()->Attack();
}

void RangedCombat::StartFollow() {
    _inRange = false;
    if (!_start) return;
    SetRun(true);
    if (!_constantShot && m_enemy && m_enemy->BehaviourController())
        m_enemy->BehaviourController()->Diactivate();
    StartFollowLoop();
}

void RangedCombat::StopFollow() {
    // Set ahead of the start check, so reports that come before StartBehav are remembered too.
    _inRange = true;
    if (!_start) return;
    SetRun(false);
    if (!_constantShot && m_enemy && m_enemy->BehaviourController()) m_enemy->BehaviourController()->Attack();
    StopAll();
    Stand();
}

void RangedCombat::PlayerCatch(bool playerCatch) {
    _playerCatch = playerCatch;
    if (playerCatch) {
        // A running retreat has set _activate, so a repeated catch starts no second one.
        if (!_activate && gameObject().activeInHierarchy()) _escape = StartCoroutine(Escape());
        return;
    }
    _activate = false;
    // If StartFollow was told first, this ends the loop it started and the last line starts it
    // again. If this call comes first, _inRange is still true and StartFollow brings the loop
    // later.
    StopAll();
    Stand();
    // Left both spheres in one step, whichever was told first: it follows again.
    if (_start && !_inRange) StartFollowLoop();
}

void RangedCombat::Update() {
    if (_target) FaceOnFloor(Body(), _target->position());
}

engine::Routine RangedCombat::Follow() {
    for (;;) {
        if (_rigidbody)
            _rigidbody->AddForce(Body().forward() * _pursuitSpeed, engine::ForceMode::VelocityChange);
        co_await Quarn::Utils::Yielders::Get(kPushPeriod);
        // Leaves without Stand, which would wipe out the push of the retreat that began meanwhile.
        if (_playerCatch) co_return;
        Stand();
    }
}

engine::Routine RangedCombat::Escape() {
    for (;;) {
        SetRun(true);
        _activate = true;
        // It faces the hero, so backwards is straight away from it.
        if (_rigidbody)
            _rigidbody->AddForce(-Body().forward() * _escapeSpeed, engine::ForceMode::VelocityChange);
        co_await Quarn::Utils::Yielders::Get(kPushPeriod);
        if (!_playerCatch) co_return;
        Stand();
    }
}

void RangedCombat::StartFollowLoop() {
    if (!gameObject().activeInHierarchy()) return;
    StopCoroutine(_follow);
    _follow = StartCoroutine(Follow());
}

void RangedCombat::StopAll() {
    StopAllCoroutines();
    _follow = _escape = {};
}

void RangedCombat::Stand() {
    if (_rigidbody) _rigidbody->SetVelocity(engine::Vec3::zero);
}

void RangedCombat::SetRun(bool run) {
    if (m_enemy && m_enemy->Animator()) m_enemy->Animator()->SetBool("run", run);
}

engine::Transform& RangedCombat::Body() const {
    // The enemy's transform is the one moved and turned; this object's own serves until Init has
    // linked an enemy.
    return m_enemy ? m_enemy->transform() : transform();
}

}  // namespace Gorvane::Unit::Characters
