/*
 * Turns a landed rocket into a short blast that finds its victims by trigger contact. Launch
 * detaches the area and grows it, OnTriggerEnter collects enemies meanwhile, and the end of the
 * growth hands the list to the rocket's OnMakeDamage. Linger then waits and calls ResetArea, which
 * the rocket also calls when it is reloaded.
 */
#include "game/hero/spells/RocketDamageArea.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "game/enemies/Enemy.h"
#include "game/hero/spells/RocketMissle.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::MainHero {

void RocketDamageArea::Launch(float radius) {
    engine::Transform& t = transform();
    // Zeroed while still a child, the area sits exactly on the rocket; a rocket at (4, 0.3, 7)
    // then gives a blast at (4, 0, 7).
    t.SetLocalPosition({0, 0, 0});
    t.SetParent(nullptr, true);
    const engine::Vector3 at = t.position();
    t.SetPosition({at.x, 0, at.z});
    engine::TweenScale(t, radius, kGrowTime).OnComplete([self = engine::Ptr<RocketDamageArea>(this)] {
        RocketDamageArea* area = self.get();
        if (!area) return;
        if (area->_explosionFx) area->_explosionFx->Play();
        if (RocketMissle* missle = area->_missle.get()) missle->OnMakeDamage(area->_enemies);
        // The rocket's damage may have ended the level and switched things off.
        if (area->gameObject().activeInHierarchy()) area->StartCoroutine(area->Linger());
    });
}

engine::Routine RocketDamageArea::Linger() {
    co_await Quarn::Utils::Yielders::Get(kLingerTime);
    ResetArea();
}

void RocketDamageArea::ResetArea() {
    // The growth stops first, or the tween would scale the area up again after it is set to zero.
    engine::KillTweens(transform());
    StopAllCoroutines();
    _enemies.clear();
    transform().SetLocalScale({0, 0, 0});
    if (RocketMissle* missle = _missle.get()) {
        transform().SetParent(engine::Ptr<engine::Transform>(&missle->transform()), false);
        transform().SetLocalPosition({0, 0, 0});
    }
}

void RocketDamageArea::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (!other) return;
    // The Enemy is looked up on the collider's own object.
    const engine::Ptr<Characters::Enemy> enemy = other->gameObject().GetComponent<Characters::Enemy>();
    // One blast hurts an enemy once, however many of its colliders come in.
    if (enemy && std::find(_enemies.begin(), _enemies.end(), enemy) == _enemies.end()) _enemies.push_back(enemy);
}

}  // namespace Gorvane::Unit::MainHero
