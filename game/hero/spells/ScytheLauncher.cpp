/*
 * Announces a scythe slot through Services at start, and switches only its renderer, so the slot's
 * object stays active while hidden.
 */
#include "game/hero/spells/ScytheLauncher.h"

#include "engine/render/Renderer.h"
#include "game/services/Services.h"

namespace Gorvane::Unit::MainHero {

void ScytheLauncher::Start() {
    Services::CallOnCreateScytheMissle(engine::Ptr<ScytheLauncher>(this));
}

void ScytheLauncher::Show(bool show) {
    if (engine::MeshRenderer* mesh = _meshRenderer.get()) mesh->SetEnabled(show);
}

}  // namespace Gorvane::Unit::MainHero
