/*
 * Sets a constant field of view once, at Awake, on the camera found on its own object.
 */
#include "game/level/cameras/CameraResizerFieldOfView.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void CameraResizerFieldOfView::Awake() {
    _cam = GetComponent<engine::Camera>();
    AddaptFOV();
}

void CameraResizerFieldOfView::AddaptFOV() {
    _heightView = 1920;
    if (_cam) _cam->SetFieldOfView(kFieldOfView);
}
