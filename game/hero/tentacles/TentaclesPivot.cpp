/*
 * Copies the target point's position in LateUpdate; rotation and scale are left alone, and without
 * a target nothing moves.
 */
#include "game/hero/tentacles/TentaclesPivot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Gorvane::Unit::MainHero::Tentacle {

void TentaclesPivot::LateUpdate() {
    if (const engine::GameObject* point = _targetPoint.get()) transform().SetPosition(point->transform().position());
}

}  // namespace Gorvane::Unit::MainHero::Tentacle
