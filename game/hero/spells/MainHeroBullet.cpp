/*
 * Flies one pooled bullet through a single shot. The gun places it at the muzzle and calls
 * Activate, which detaches it, sets its speed and starts the life timer. A hit, an obstacle or the
 * timer leads to OnCompleted, which hands it back to the gun. _onScene marks the flight: the gun's
 * pool search and the contact handler both rely on it.
 */
#include "game/hero/spells/MainHeroBullet.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyContacts.h"
#include "game/hero/spells/MinigunPart.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::MainHero {

// Damage and speed are copied here once, whereas the scale is read from the gun at every shot.
void MainHeroBullet::Init(engine::Ptr<MinigunPart> gun) {
    _minigunPart = gun;
    if (const MinigunPart* g = gun.get()) {
        _damage = g->Damage();
        _speed = g->Speed();
    }
}

void MainHeroBullet::Activate() {
    _onScene = true;
    engine::Transform& t = transform();
    t.SetParent(nullptr, true);
    // The muzzle's pitch is dropped: the bullet flies level whichever way the hand tilts.
    const engine::Vector3 e = t.eulerAngles();
    // Repeat wraps angles into 0 to 360, so a yaw of -90 becomes 270.
    t.SetEulerAngles({0, engine::Mathf::Repeat(e.y, 360), engine::Mathf::Repeat(e.z, 360)});
    const MinigunPart* gun = _minigunPart.get();
    t.SetLocalScale(engine::Vector3(gun ? gun->Scale() : 1.0f));
    if (_rigidbody) {
        // VelocityChange adds to the present velocity regardless of mass, so leftover speed must
        // be cleared first for the bullet to leave at exactly _speed.
        _rigidbody->SetVelocity(engine::Vec3::zero);
        _rigidbody->AddForce(t.forward() * _speed, engine::ForceMode::VelocityChange);
    }
    StopAllCoroutines();
    if (_lifeTime > 0 && gameObject().activeInHierarchy()) StartCoroutine(LifeTime());
}

void MainHeroBullet::OnCompleted() {
    if (_rigidbody) _rigidbody->SetVelocity(engine::Vec3::zero);
    // Cleared before the return, since the gun treats a bullet that is not on scene as free.
    _onScene = false;
    StopAllCoroutines();
    if (MinigunPart* gun = _minigunPart.get())
        gun->ReturnToPool(engine::Ptr<MainHeroBullet>(this));
    else
        // Its gun is gone: nothing will fire it again.
        engine::Destroy(engine::Ptr<engine::GameObject>(&gameObject()));
}

void MainHeroBullet::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    // After a first hit _onScene is false, so a second contact deals no damage.
    if (!other || !_onScene) return;
    const engine::Ptr<Characters::Enemy> enemy = other->gameObject().GetComponent<Characters::Enemy>();
    if (enemy) {
        // A dying enemy is flown through, whatever layer it lies on.
        if (enemy->IsNeutralize()) return;
        enemy->TakeDamage(_damage);
        OnCompleted();
        return;
    }
    if (Characters::IsObstacle(other)) OnCompleted();
}

engine::Routine MainHeroBullet::LifeTime() {
    co_await Quarn::Utils::Yielders::Get(_lifeTime);
    if (_onScene) OnCompleted();
}

}  // namespace Gorvane::Unit::MainHero
