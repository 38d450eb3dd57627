/*
 * Carries a shot from Shot to OnCompleted, with _onScene true in between. A trigger contact or the
 * life timer ends it, and a second ending of the same shot does nothing. The flight is either one
 * push to the rigid body or a step toward the hero in each Update.
 */
#include "game/enemies/Bullet.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "game/hero/PlayerHero.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::Characters {

using MainHero::PlayerHero;

void Bullet::Shot(const engine::Ptr<PlayerHero>& hero) {
    _onScene = true;
    _playerHero = hero;
    _shotFrame = engine::Time::frameCount();
    if (_usePhysics) {
        // Without a parent, the bullet is no longer carried along by the shooter's movement.
        transform().SetParent(nullptr);
        if (_rigidbody)
            _rigidbody->AddForce(transform().forward() * _speed, engine::ForceMode::VelocityChange);
        else
            engine::Debug::LogWarning("Bullet '{}': a physics bullet without a rigid body does not fly",
                                      name());
    }
    // One that meets nothing ends all the same.
    if (gameObject().activeInHierarchy()) StartCoroutine(LifeTimer());
}

void Bullet::Update() {
    // A homing bullet whose hero is gone stays where it is until something ends it.
    if (_usePhysics || !_onScene || !_playerHero || engine::Time::frameCount() == _shotFrame) return;
    // A frame of 0.02 s moves it by at most 1 unit, and MoveTowards does not overshoot the target.
    transform().SetPosition(
        engine::MoveTowards(transform().position(), AimPoint(), kHomingSpeed * engine::Time::deltaTime()));
}

engine::Vector3 Bullet::AimPoint() const {
    // The middle of the hero's body: the hero stands on its feet, and a shot sinking to them would
    // meet the floor (an obstacle layer in the levels) before the hero.
    const engine::Transform& t = _playerHero->transform();
    const auto body = _playerHero->GetComponent<engine::Collider>();
    return body ? t.TransformPoint(body->shape().center) : t.position();
}

void Bullet::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (!_onScene || !other) return;
    // Tested before the layers, so a hero on a stopping layer is still hurt.
    if (const auto hero = other->GetComponent<PlayerHero>()) {
        engine::Debug::Log("<color=green> Hit player </color>");
        hero->TakeDamage(_damage);
        OnCompleted();
        return;
    }
    const int layer = other->gameObject().layer();
    if (layer == kObstacleLayer || layer == kWallLayer) OnCompleted();
}

engine::Routine Bullet::LifeTimer() {
    co_await Quarn::Utils::Yielders::Get(_lifeTime);
    if (_onScene) OnCompleted();
}

void Bullet::OnCompleted() {
    if (!_onScene) return;
    // Cleared first, so a call that arrives during the return to the pool stops at the check
    // above.
    _onScene = false;
    _playerHero = nullptr;
    // The push in Shot adds to the present velocity, so a leftover speed would distort the next
    // flight.
    if (_usePhysics && _rigidbody) _rigidbody->SetVelocity({0, 0, 0});
    if (_manager) {
        _pool->ReturnToPool(this);
        return;
    }
    gameObject().SetActive(false);
}

}  // namespace Gorvane::Unit::Characters
