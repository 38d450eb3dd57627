/*
 * Reports the hero entering and leaving the sphere to the linked behaviour as PlayerCatch(true)
 * and PlayerCatch(false); other colliders change nothing.
 */
#include "game/enemies/behaviours/RangedEscapeTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/enemies/behaviours/AEnemyBehav.h"
#include "game/hero/PlayerHero.h"

namespace Gorvane::Unit::Characters {

namespace {

bool IsHero(const engine::Ptr<engine::Collider>& other) {
    return other && other->GetComponent<MainHero::PlayerHero>();
}

}  // namespace

void RangedEscapeTrigger::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    // The link is tested first, so a touch before Init is dropped without a component lookup.
    if (_enemyBehav && IsHero(other)) _enemyBehav->PlayerCatch(true);
}

void RangedEscapeTrigger::OnTriggerExit(engine::Ptr<engine::Collider> other) {
    if (_enemyBehav && IsHero(other)) _enemyBehav->PlayerCatch(false);
}

}  // namespace Gorvane::Unit::Characters
