/*
 * Heals the hero on first touch and then switches itself off; other colliders leave the pickup in
 * place.
 */
#include "game/level/HealthReciver.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/hero/PlayerHero.h"
#include "game/services/GameEconomy.h"

namespace Gorvane {

void HealthReciver::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (_isPlayerCatch || !other) return;
    const auto hero = other->GetComponent<Unit::MainHero::PlayerHero>();
    if (!hero) return;
    // The economy's value replaces the serialized one, which serves only when no economy exists.
    if (auto economy = GameEconomy::Instance()) _percentageOfHealthRecovery = economy->HealthValueRecovery;
    hero->ReciveryHealth(_percentageOfHealthRecovery);
    _isPlayerCatch = true;
    gameObject().SetActive(false);
}

}  // namespace Gorvane
