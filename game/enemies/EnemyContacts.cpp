/*
 * Sorts a collider an enemy touches into obstacle, by its object's layer, or hero, by its
 * component; an empty pointer counts as neither.
 */
#include "game/enemies/EnemyContacts.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/hero/PlayerHero.h"

namespace Gorvane::Unit::Characters {

bool IsObstacle(const engine::Ptr<engine::Collider>& other) {
    return other && IsObstacleLayer(other->gameObject().layer());
}

engine::Ptr<MainHero::PlayerHero> HeroOf(const engine::Ptr<engine::Collider>& other) {
    return other ? other->GetComponent<MainHero::PlayerHero>() : nullptr;
}

}  // namespace Gorvane::Unit::Characters
