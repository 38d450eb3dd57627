/*
 * Sends an enemy off with one velocity push and keeps its own copy of that velocity, which every
 * accepted contact mirrors and writes back to the rigidbody. StartBehav stores the hero and starts
 * the launch routine; contacts are ignored until that routine has set _launched. Damage takes a
 * separate path: the attack trigger calls StopFollow, which hurts the stored hero, so a touch
 * before StartBehav does nothing.
 */
#include "game/enemies/behaviours/LeaperCombat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "game/enemies/BehaviourController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyContacts.h"
#include "game/enemies/behaviours/RangedAttackTrigger.h"
#include "game/enemies/behaviours/RangedEscapeTrigger.h"
#include "game/hero/PlayerHero.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::Characters {

namespace {

constexpr float kSpinTime = 1;

}  // namespace

engine::Vector3 LeaperCombat::Reflect(const engine::Vector3& v, const engine::Vector3& n) {
    // For v = (3, 0, 4) and n = (-1, 0, 0), a is 6 and the result is (-3, 0, 4). The speed is kept
    // when n is a unit vector lying in the ground plane.
    const float a = -2 * (n.x * v.x + n.z * v.z);
    return {v.x + n.x * a, v.y, v.z + n.z * a};
}

void LeaperCombat::Init(engine::Ptr<Enemy> enemy) {
    AEnemyBehav::Init(enemy);
    if (enemy && enemy->BehaviourController()) enemy->BehaviourController()->Looking(false);
    if (_attackTrigger) _attackTrigger->Init(this);
    // Its reports change nothing: the base answers them.
    if (_launchTrigger) _launchTrigger->Init(this);
}

void LeaperCombat::StartBehav(engine::Ptr<MainHero::PlayerHero> hero) {
    _hero = hero;
    if (!gameObject().activeInHierarchy()) return;
    // A restart during the delay leaves one pending push instead of two.
    StopCoroutine(_launch);
    _launch = StartCoroutine(Launch());
}

void LeaperCombat::StopFollow() {
    if (_hero && !_hero->IsDeath()) _hero->TakeDamage(_damage);
}

engine::Routine LeaperCombat::Launch() {
    co_await engine::WaitForSeconds{_startDelay};
    if (_model) {
        // The spin loops without end, so an earlier one is removed before a new one is added.
        engine::KillTweens(*_model);
        engine::TweenRotate(*_model, engine::Vector3(360, 0, 0), kSpinTime, engine::RotateMode::AddLocal)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
    }
    // Read after the delay, so a turn made while waiting still sets the direction.
    const engine::Transform& body = m_enemy ? m_enemy->transform() : transform();
    _velocity = body.forward() * _speed;
    if (_rigidbody) _rigidbody->AddForce(_velocity, engine::ForceMode::VelocityChange);
    _launched = true;
}

void LeaperCombat::Bounce(const engine::Collision& collision) {
    // Enter and stay reports both arrive here, so one touch can come many times; _ignoreCollision
    // lets a single one through per ignore time.
    if (_ignoreCollision || !_launched || collision.contactCount == 0 || !IsObstacle(collision.collider)) return;
    const engine::Vector3 n = collision.GetContact(0).normal;
    // A floor or ceiling contact has nothing in the ground plane to turn the leaper by, and a wall it
    // is already leaving must not send it back in.
    if (n.x * _velocity.x + n.z * _velocity.z >= 0) return;
    _ignoreCollision = true;
    ++_bounces;
    _velocity = Reflect(_velocity, n);
    if (_rigidbody) _rigidbody->SetVelocity(_velocity);
    engine::Transform& body = m_enemy ? m_enemy->transform() : transform();
    const engine::Vector3 along{_velocity.x, 0, _velocity.z};
    if (along.x != 0 || along.z != 0) body.SetForward(along);
    if (gameObject().activeInHierarchy()) StartCoroutine(IgnoreCollision());
}

engine::Routine LeaperCombat::IgnoreCollision() {
    co_await Quarn::Utils::Yielders::Get(_ignoreCollisionTime);
    _ignoreCollision = false;
}

}  // namespace Gorvane::Unit::Characters
