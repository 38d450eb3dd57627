/*
 * Turns the hero's entering and leaving into Activate and Diactivate calls on the spider, and
 * keeps the hero for the bite loop to read.
 */
#include "game/enemies/abilities/MeleeSpiderTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/enemies/abilities/MeleeSpider.h"
#include "game/hero/PlayerHero.h"

namespace Gorvane::Unit::Characters::Spell {

void MeleeSpiderTrigger::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    const engine::Ptr<MainHero::PlayerHero> hero = other ? other->GetComponent<MainHero::PlayerHero>() : nullptr;
    if (!hero) return;
    // The hero and the flag are stored before Activate, because the bite it leads to reads both
    // from here.
    _playerHero = hero;
    _playerCatch = true;
    if (_meleeSpider) _meleeSpider->Activate();
}

void MeleeSpiderTrigger::OnTriggerExit(engine::Ptr<engine::Collider> other) {
    if (!other || !other->GetComponent<MainHero::PlayerHero>()) return;
    _playerHero = nullptr;
    _playerCatch = false;
    if (_meleeSpider) _meleeSpider->Diactivate();
}

}  // namespace Gorvane::Unit::Characters::Spell
