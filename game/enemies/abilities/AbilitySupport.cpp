/*
 * Finds the hero through the enemy's attack controller, giving an empty result when a link is
 * missing, and turns the hero's position into an aim point.
 */
#include "game/enemies/abilities/AbilitySupport.h"

#include "engine/core/Transform.h"
#include "game/enemies/BehaviourController.h"
#include "game/enemies/Enemy.h"
#include "game/hero/PlayerHero.h"

namespace Gorvane::Unit::Characters::Spell {

engine::Ptr<MainHero::PlayerHero> ControllerHero(const engine::Ptr<Enemy>& enemy) {
    const engine::Ptr<EnemyController::BehaviourController> controller =
        enemy ? enemy->BehaviourController() : nullptr;
    return controller ? controller->playerHero() : nullptr;
}

engine::Vector3 GroundPointAt(const MainHero::PlayerHero& hero) {
    // A hero standing at height 0 is aimed at 0.15.
    return hero.transform().position() + engine::Vec3::up * kGroundLift;
}

}  // namespace Gorvane::Unit::Characters::Spell
