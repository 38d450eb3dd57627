/*
 * Links a rocket slot to the spell through Services and switches only the mesh renderer, so a
 * hidden slot can still parent its rocket.
 */
#include "game/hero/spells/RocketMissleLauncher.h"

#include "engine/render/Renderer.h"
#include "game/services/Services.h"

namespace Gorvane::Unit::MainHero {

void RocketMissleLauncher::Start() {
    Services::CallOnCreateMissle(engine::Ptr<RocketMissleLauncher>(this));
}

void RocketMissleLauncher::Show(bool show) {
    if (engine::MeshRenderer* mesh = _meshRenderer.get()) mesh->SetEnabled(show);
}

}  // namespace Gorvane::Unit::MainHero
