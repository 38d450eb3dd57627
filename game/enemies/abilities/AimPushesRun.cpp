/*
 * Moves the marker towards its target on each update while following is on; SetTarget places it
 * there first, and an empty target stops it.
 */
#include "game/enemies/abilities/AimPushesRun.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Gorvane::Unit::Characters::Spell {

void AimPushesRun::SetTarget(engine::Ptr<engine::Transform> target) {
    _target = target;
    if (!target) {
        _follow = false;
        return;
    }
    engine::Transform& t = transform();
    // Parenting without keeping the world pose lets a zero local position land on the target;
    // detaching then keeps that place.
    t.SetParent(target, false);
    t.SetLocalPosition(engine::Vec3::zero);
    t.SetParent(nullptr, true);
    _follow = true;
}

void AimPushesRun::Awake() {
    transform().SetParent(nullptr, true);
}

void AimPushesRun::Update() {
    if (!_follow || !_target) return;
    engine::Transform& t = transform();
    t.SetPosition(
        engine::MoveTowards(t.position(), _target->position(), _followSpeed * engine::Time::deltaTime()));
}

}  // namespace Gorvane::Unit::Characters::Spell
