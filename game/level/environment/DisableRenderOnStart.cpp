/*
 * Switches off the assigned renderer at Start or, when none is assigned, the one on its own
 * object.
 */
#include "game/level/environment/DisableRenderOnStart.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace Gorvane::Tools {

void DisableRenderOnStart::Start() {
    if (!_meshRenderer) _meshRenderer = GetComponent<engine::Renderer>();
    if (_meshRenderer) _meshRenderer->SetEnabled(false);
}

}  // namespace Gorvane::Tools
