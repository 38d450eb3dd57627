/*
 * Turns the hero's entering and leaving of the sphere into StopFollow and StartFollow calls on the
 * linked behaviour; other colliders change nothing.
 */
#include "game/enemies/behaviours/RangedAttackTrigger.h"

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

void RangedAttackTrigger::Init(engine::Ptr<AEnemyBehav> behaviour) {
    _enemyBehav = behaviour;
    // This runs inside the behaviour's own Init, so its StartFollow must cope with not being
    // started; MeleeCombat and RangedCombat return early then.
    if (_enemyBehav) _enemyBehav->StartFollow();
}

void RangedAttackTrigger::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (_enemyBehav && IsHero(other)) _enemyBehav->StopFollow();
}

void RangedAttackTrigger::OnTriggerExit(engine::Ptr<engine::Collider> other) {
    if (_enemyBehav && IsHero(other)) _enemyBehav->StartFollow();
}

}  // namespace Gorvane::Unit::Characters
