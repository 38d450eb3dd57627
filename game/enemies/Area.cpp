/*
 * Recolours the enemy's disc whenever Services announces the player's power. It listens only while
 * enabled, so after a disabled period the old colour stays until the next announcement.
 */
#include "game/enemies/Area.h"

#include "engine/core/Delegate.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/enemies/Enemy.h"
#include "game/services/Services.h"

namespace Gorvane::Unit::Characters {

void Area::OnEnable() {
    Services::OnUpdatePlayerPower += engine::Delegate<void(int)>(this, &Area::OnUpdatePlayerPower);
}

void Area::OnDisable() {
    Services::OnUpdatePlayerPower -= engine::Delegate<void(int)>(this, &Area::OnUpdatePlayerPower);
}

void Area::OnUpdatePlayerPower(int power) {
    if (!_enemy || !_meshRenderer) return;
    const engine::Ptr<engine::Material> material = _meshRenderer->material();
    if (!material) return;
    // Equal values count as safe: health 50 against power 50 gives _safetyColor.
    material->SetColor(kColorProperty,
                       _enemy->HealthValue() > static_cast<float>(power) ? _dangerColor : _safetyColor);
}

}  // namespace Gorvane::Unit::Characters
