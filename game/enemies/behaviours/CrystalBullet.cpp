/*
 * Flies one bullet towards its target and takes it out of play once, whatever ends the flight.
 * Init copies the crystal's values, Shot arms the bullet, and a hit, an obstacle, arrival, a lost
 * target or the time limit all lead to Return. Return undoes the launch, tells the carrier, then
 * hands the bullet to its crystal.
 */
#include "game/enemies/behaviours/CrystalBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "game/enemies/EnemyContacts.h"
#include "game/enemies/behaviours/Crystal.h"
#include "game/enemies/behaviours/CrystalAnchor.h"
#include "game/hero/PlayerHero.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::Characters {

void CrystalBullet::Init(engine::Ptr<Crystal> crystal) {
    _crystal = crystal;
    if (crystal) {
        _speed = crystal->Settings().Speed;
        _damage = crystal->Settings().Damage;
        _lifeTime = crystal->BulletLifetime();
    }
    // Triggers stay ignored until Shot.
    _ignoreCollision = true;
}

void CrystalBullet::Shot(engine::Ptr<engine::Transform> target) {
    _ignoreCollision = false;
    _onScene = true;
    _isLaunch = true;
    _target = target;
    // A reused bullet must not be ended by the timer of its previous flight.
    StopCoroutine(_life);
    _life = {};
    if (_lifeTime > 0 && gameObject().activeInHierarchy()) _life = StartCoroutine(LifeTime(_lifeTime));
}

void CrystalBullet::Stop() {
    _isLaunch = false;
    _ignoreCollision = true;
    if (_rigidbody) _rigidbody->SetVelocity(engine::Vec3::zero);
    StopAllCoroutines();
    _life = {};
}

void CrystalBullet::Update() {
    if (!_isLaunch) return;
    if (!_target) {
        Return();
        return;
    }
    engine::Transform& t = transform();
    const engine::Vector3 goal = _target->position();
    // MoveTowards lands exactly on the goal once the step covers the rest, so the equality test
    // below works. At the default speed of 5, a goal 200 units off takes 40 seconds, so the
    // default 6-second lifetime ends the flight first.
    t.SetPosition(engine::MoveTowards(t.position(), goal, _speed * engine::Time::deltaTime()));
    // Out of the room at its far target: it is no use there.
    if (t.position() == goal) Return();
}

void CrystalBullet::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (_ignoreCollision) return;
    if (const engine::Ptr<MainHero::PlayerHero> hero = HeroOf(other)) {
        if (!hero->IsDeath()) hero->TakeDamage(_damage);
        Return();
    } else if (IsObstacle(other)) {
        Return();
    }
}

engine::Routine CrystalBullet::LifeTime(float seconds) {
    co_await Quarn::Utils::Yielders::Get(seconds);
    _life = {};
    Return();
}

void CrystalBullet::Return() {
    // Two endings can fall together, such as a hit and the time limit; the second must not count
    // the bullet off its carrier twice.
    if (!_onScene) return;
    Stop();
    _onScene = false;
    // Its volley's carrier counts it back, whether or not the crystal is still there to take it.
    const engine::Ptr<engine::Transform> parent = transform().parent();
    if (const auto carrier = parent ? parent->GetComponent<CrystalAnchor>() : nullptr) {
        // The bullet leaves the carrier first, because releasing the last one may switch off or
        // destroy the carrier along with its children.
        transform().SetParent(nullptr, true);
        carrier->ReleaseBullet();
    }
    if (_crystal)
        _crystal->ReturnBullet(this);
    else
        // Its crystal is gone: nothing will fire it again.
        engine::Destroy(engine::Ptr<engine::GameObject>(&gameObject()));
}

}  // namespace Gorvane::Unit::Characters
