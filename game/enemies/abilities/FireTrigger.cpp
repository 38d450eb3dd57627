/*
 * Spends a burst's single hit on the first contact with the hero, then ignores contacts until lit
 * again.
 */
#include "game/enemies/abilities/FireTrigger.h"

#include "game/enemies/EnemyContacts.h"
#include "game/enemies/abilities/EnemyFire.h"
#include "game/hero/PlayerHero.h"

namespace Gorvane::Unit::Characters::Spell {

void FireTrigger::Init(engine::Ptr<EnemyFire> enemyFire) {
    _enemyFire = enemyFire;
    if (enemyFire) _damage = enemyFire->GetFireSettings().Damage;
}

void FireTrigger::Burn(const engine::Ptr<engine::Collider>& other) {
    if (!_activate) return;
    const engine::Ptr<MainHero::PlayerHero> hero = HeroOf(other);
    if (!hero) return;
    // Lowered before the damage call, so nothing that call sets off can hurt him twice.
    _activate = false;
    hero->TakeDamage(_damage);
}

}  // namespace Gorvane::Unit::Characters::Spell
