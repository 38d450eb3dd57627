/*
 * Carries a missile through one flight: Shot launches it, and the hero, an obstacle or the end of
 * its lifetime sends it to ReturnToGun. Its owner is a gun or a hiding enemy, and the matching
 * Init copies speed and damage from it.
 */
#include "game/enemies/abilities/LaserMissle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "game/enemies/EnemyContacts.h"
#include "game/enemies/abilities/LaserGun.h"
#include "game/enemies/behaviours/HidingEnemyCombat.h"
#include "game/hero/PlayerHero.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::Characters::Spell {

void LaserMissle::Init(engine::Ptr<LaserGun> laserGun) {
    _gun = laserGun;
    if (!laserGun) return;
    _moveSpeed = laserGun->MissleSpeed();
    _damage = laserGun->MissleDamage();
}

void LaserMissle::Init(engine::Ptr<HidingEnemyCombat> enemyCombat) {
    _hidingEnemyCombat = enemyCombat;
    if (!enemyCombat) return;
    _moveSpeed = enemyCombat->MissleSpeed();
    _damage = enemyCombat->MissleDamage();
}

void LaserMissle::Shot(float scale) {
    // The launch adds to whatever velocity is left, so a reused missile must start from rest: at
    // speed 35 it then flies at exactly 35.
    if (_rigidbody) _rigidbody->SetVelocity(engine::Vec3::zero);
    _onScene = true;
    engine::Transform& t = transform();
    // The world pose is kept, so the missile leaves from the muzzle but no longer moves with it.
    t.SetParent(nullptr, true);
    if (scale > 0) t.SetLocalScale(engine::Vector3(scale));
    if (_rigidbody) _rigidbody->AddForce(t.forward() * _moveSpeed, engine::ForceMode::VelocityChange);
    // A timer left from an earlier flight would end this one too soon.
    StopAllCoroutines();
    // With a lifetime of 0 or less there is no timer, and only a contact ends the flight.
    if (_lifeTime > 0 && gameObject().activeInHierarchy()) StartCoroutine(LifeTime());
}

void LaserMissle::ReturnToGun() {
    // Several contacts, or a contact and the timer, may end the same flight; only the first one
    // counts.
    if (!_onScene) return;
    _onScene = false;
    StopAllCoroutines();
    if (_rigidbody) _rigidbody->SetVelocity(engine::Vec3::zero);
    if (_gun)
        _gun->ReturnMissle(this);
    else if (_hidingEnemyCombat)
        _hidingEnemyCombat->ReturnMissle(this);
    else
        // Whoever fired it is gone: nothing will fire it again.
        engine::Destroy(engine::Ptr<engine::GameObject>(&gameObject()));
}

void LaserMissle::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (!_onScene) return;
    if (const engine::Ptr<MainHero::PlayerHero> hero = HeroOf(other)) {
        hero->TakeDamage(_damage);
        ReturnToGun();
    } else if (IsObstacle(other)) {
        // Whatever is neither hero nor obstacle is flown through.
        ReturnToGun();
    }
}

engine::Routine LaserMissle::LifeTime() {
    co_await Quarn::Utils::Yielders::Get(_lifeTime);
    // Keep this last: it stops all coroutines here, this one included.
    ReturnToGun();
}

}  // namespace Gorvane::Unit::Characters::Spell
