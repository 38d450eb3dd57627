/*
 * Each physics step one ray finds what stops the beam; its end feeds the drawn line and sets the
 * length of a second ray that looks for people. The trace goes on while the beam is off, so the
 * end stays current, but damage, deaths and visible length depend on the active flag. The hero is
 * hurt only when the first ray stops at him.
 */
#include "game/enemies/abilities/EnemyLaser.h"

#include <algorithm>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/LineRenderers.h"
#include "engine/routine/Routine.h"
#include "game/enemies/EnemyContacts.h"
#include "game/enemies/people/OtherCharacter.h"
#include "game/hero/PlayerHero.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::Characters::Spell {

// Both ends start at the same point, so the line has no length before the first physics step.
void EnemyLaser::Init(engine::Ptr<Enemy> /*enemy*/) {
    const engine::Vector3 at =
        laserDirectionTransform ? laserDirectionTransform->position() : transform().position();
    if (!laserLineRenderer) return;
    laserLineRenderer->SetPositionCount(2);
    laserLineRenderer->SetPosition(0, at);
    laserLineRenderer->SetPosition(1, at);
}

void EnemyLaser::FixedUpdate() {
    _end = Trace();
    if (!laserLineRenderer) return;
    // Setting point 1 needs a line of two points, whether or not Init has prepared it.
    if (laserLineRenderer->positionCount() < 2) laserLineRenderer->SetPositionCount(2);
    const engine::Vector3 from = transform().position();
    laserLineRenderer->SetPosition(0, from);
    // Switched off, the beam has no length.
    laserLineRenderer->SetPosition(1, _isActivate ? _end : from);
}

engine::Vector3 EnemyLaser::Trace() {
    const engine::Transform& muzzle = laserDirectionTransform ? *laserDirectionTransform : transform();
    const engine::Vector3 origin = muzzle.position();
    const engine::Vector3 direction = muzzle.forward();
    engine::RaycastHit hit;
    // Trigger volumes do not stop the beam, only solid colliders on the mask within reach.
    if (!engine::Physics::Raycast(origin, direction, hit, maxLaserDist, laserObstaclesMask,
                                  engine::QueryTriggerInteraction::Ignore)) {
        if (_isActivate) Strike(origin, direction, maxLaserDist);
        return origin + direction * maxLaserDist;
    }
    // While recharging, a hero in the way still stops the beam but takes no damage.
    if (_isActivate && !_isDamage) {
        if (const engine::Ptr<MainHero::PlayerHero> hero = HeroOf(hit.collider)) {
            hero->TakeDamage(_damage);
            // The damage call may have switched this object off, and a coroutine needs an active
            // one.
            if (gameObject().activeInHierarchy()) StartCoroutine(Recharge());
        }
    }
    // The flag is read again, so a beam switched off by the damage call kills nobody.
    if (_isActivate) Strike(origin, direction, hit.distance);
    return hit.point;
}

void EnemyLaser::Strike(const engine::Vector3& origin, const engine::Vector3& direction, float length) {
    // People stand on no obstacle layer: the beam passes through them up to what stops it. A person
    // the mask does stop lies at the beam's end, so the end itself counts.
    constexpr float kEndSlack = 1e-3f;
    // Unlike the first ray, this one reports triggers too. A beam stopped at distance 6 is
    // searched to 6.001.
    const int count = engine::Physics::RaycastNonAlloc(origin, direction, _hits, length + kEndSlack,
                                                       engine::Physics::kDefaultRaycastLayers,
                                                       engine::QueryTriggerInteraction::Collide);
    if (count == 0) return;
    std::erase_if(_struck, [](const engine::Ptr<OtherCharacter>& c) { return !c; });
    for (const engine::RaycastHit& h : std::span(_hits).first(static_cast<std::size_t>(count))) {
        if (!h.collider) continue;
        const engine::Ptr<OtherCharacter> person = h.collider->gameObject().GetComponent<OtherCharacter>();
        // A person with several colliders gives several hits, and a body is hit again every step;
        // the list lets only the first one through.
        if (!person || std::find(_struck.begin(), _struck.end(), person) != _struck.end()) continue;
        _struck.push_back(person);
        // Its death may take the person, or this beam, out of the world.
        person->OnObstacleDeath();
        if (!isActiveAndEnabled() || !_isActivate) return;
    }
}

engine::Routine EnemyLaser::Recharge() {
    _isDamage = true;
    co_await Quarn::Utils::Yielders::Get(_rechargeTime);
    _isDamage = false;
}

}  // namespace Gorvane::Unit::Characters::Spell
