/*
 * Carries a pooled bone through one flight: Shot detaches it from its spell and launches it, and a
 * hit, an obstacle or the life timer ends it through Free. The _onScene flag spans that time, and
 * the pool reads it to see which bones may be reused.
 */
#include "game/hero/spells/DamageBone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyContacts.h"
#include "game/hero/spells/BonesAttack.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::MainHero {

void DamageBone::Shot() {
    const BonesAttack* spell = _bonesAttack.get();
    engine::Transform& t = transform();
    if (spell) t.SetLocalScale(engine::Vector3(spell->MissleScale()));
    _onScene = true;
    t.SetParent(nullptr, true);
    if (_rigidbody) {
        // A reused bone must start from rest, since the force adds to whatever velocity it has.
        _rigidbody->SetVelocity(engine::Vec3::zero);
        _rigidbody->AddForce(t.forward() * (spell ? spell->MissleSpeed() : 0.0f), engine::ForceMode::VelocityChange);
    }
    StopAllCoroutines();
    if (_lifeTime > 0 && gameObject().activeInHierarchy()) StartCoroutine(LifeTime());
}

void DamageBone::Free() {
    _onScene = false;
    // Otherwise the timer of this flight could end the next one early.
    StopAllCoroutines();
    if (_rigidbody) _rigidbody->SetVelocity(engine::Vec3::zero);
    gameObject().SetActive(false);
}

void DamageBone::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    // Once Free has run, further contacts are ignored, so a spent bone hurts nobody else.
    if (!other || !_onScene) return;
    const engine::Ptr<Characters::Enemy> enemy = other->gameObject().GetComponent<Characters::Enemy>();
    if (enemy) {
        // A dying enemy is flown through, whatever layer it lies on.
        if (enemy->IsNeutralize()) return;
        const BonesAttack* spell = _bonesAttack.get();
        enemy->TakeDamage(spell ? spell->Damage() : 0.0f);
        Free();
        return;
    }
    if (Characters::IsObstacle(other)) Free();
}

engine::Routine DamageBone::LifeTime() {
    co_await Quarn::Utils::Yielders::Get(_lifeTime);
    if (_onScene) Free();
}

}  // namespace Gorvane::Unit::MainHero
