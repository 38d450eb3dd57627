/*
 * Instantiates a new ring under this object on each call; rings are neither pooled nor recorded
 * here.
 */
#include "game/level/WorldUI.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "game/level/EnemyRegion.h"

namespace Gorvane::Level {

engine::Ptr<EnemyRegion> WorldUI::CreateRegion() {
    // Without a template the result is null, so callers must check it.
    if (!_originEnemyRegion) {
        engine::Debug::LogWarning("WorldUI '{}': no ring template", name());
        return nullptr;
    }
    return engine::Instantiate(_originEnemyRegion, engine::Ptr<engine::Transform>(&transform()));
}

}  // namespace Gorvane::Level
