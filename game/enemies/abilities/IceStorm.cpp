/*
 * Stands in for a missile that needs no travel time, reporting its arrival at once.
 */
#include "game/enemies/abilities/IceStorm.h"

#include "game/enemies/abilities/DamageArea.h"

namespace Gorvane::Unit::Characters::Spell {

void IceStorm::Firing(engine::Ptr<engine::Transform> /*spawnPoint*/,
                      engine::Ptr<engine::Transform> /*targetPoint*/, std::function<void()> callback) {
    // This runs before Firing returns; calling an empty std::function would throw.
    if (callback) callback();
}

void IceStorm::SetHideTime(float time, engine::Ptr<DamageArea> area) {
    _hideTime = time;
    _area = area;
}

}  // namespace Gorvane::Unit::Characters::Spell
