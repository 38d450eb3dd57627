/*
 * Hurts the hero on each trigger entry; staying inside adds nothing, and colliders without a
 * PlayerHero on their own object are ignored.
 */
#include "game/enemies/abilities/DamageSphere.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/hero/PlayerHero.h"

namespace Gorvane::Unit::Characters::Spell {

void DamageSphere::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (!other) return;
    if (const engine::Ptr<MainHero::PlayerHero> hero = other->GetComponent<MainHero::PlayerHero>())
        hero->TakeDamage(_damage);
}

}  // namespace Gorvane::Unit::Characters::Spell
