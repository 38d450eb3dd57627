/*
 * Switches the hint camera's whole game object on or off, and does nothing when no camera is
 * assigned.
 */
#include "game/lobby/MergeCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Gorvane::Merge {

void MergeHintCamera::EnableCamera(bool value) const {
    if (_hintCamera) _hintCamera->gameObject().SetActive(value);
}

}  // namespace Gorvane::Merge
