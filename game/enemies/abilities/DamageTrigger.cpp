/*
 * Sizes and places a damage volume and hurts the hero on entry while it is not ignoring contacts.
 * Init collapses the volume but does not arm it; Activate or SetIgnore does.
 */
#include "game/enemies/abilities/DamageTrigger.h"

#include "engine/core/Transform.h"
#include "game/enemies/EnemyContacts.h"
#include "game/hero/PlayerHero.h"

namespace Gorvane::Unit::Characters::Spell {

void DamageTrigger::SetSize(float size) {
    // A ratio of zero would give an endless volume.
    const float r = _scaleRatio != 0 ? _scaleRatio : 1.0f;
    // Dividing by the ratio cancels the parents' scale: ratio 2 and size 6 give local (0.5, 0.5,
    // 3), which is 1 by 1 by 6 in the world.
    transform().SetLocalScale(engine::Vector3(1 / r, 1 / r, size / r));
}

void DamageTrigger::SetPosition(const engine::Vector3& position) {
    transform().SetPosition(position);
}

void DamageTrigger::Reset() {
    transform().SetLocalScale(engine::Vec3::zero);
    transform().SetLocalPosition(engine::Vec3::zero);
}

void DamageTrigger::Init(engine::Ptr<engine::Transform> parent, float scaleRatio) {
    _parent = parent;
    _scaleRatio = scaleRatio;
    Reset();
}

void DamageTrigger::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (_ignore) return;
    if (const engine::Ptr<MainHero::PlayerHero> hero = HeroOf(other)) hero->TakeDamage(_damage);
}

}  // namespace Gorvane::Unit::Characters::Spell
