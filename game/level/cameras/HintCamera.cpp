/*
 * Copies the base camera's rotation and field of view to the overlay camera at each update,
 * leaving its position alone.
 */
#include "game/level/cameras/HintCamera.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void HintCamera::Update() {
    if (!_baseCamera || !_overlayCamera) return;
    _overlayCamera->transform().SetEulerAngles(_baseCamera->transform().eulerAngles());
    _overlayCamera->SetFieldOfView(_baseCamera->fieldOfView());
}
