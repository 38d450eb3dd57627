#include "game/level/cameras/CameraLook.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "game/level/cameras/LookPoint.h"

namespace Gorvane {

namespace {
constexpr float kFindDelay = 0.15f;
}  // namespace

void CameraLook::OnEnable() {
    StartCoroutine(FindCamera());
}

// The level's look point may be made in the same frame as this billboard: look a moment later.
engine::Routine CameraLook::FindCamera() {
    co_await engine::WaitForSeconds(kFindDelay);
    _lookPoint = LookPoint::Instance();
    const engine::Ptr<engine::Camera> camera = _lookPoint ? _lookPoint->DefaultsCamera() : nullptr;
    _cameraPoint = camera ? engine::Ptr<engine::Transform>(&camera->transform()) : nullptr;
}

void CameraLook::LateUpdate() {
    if (!_lookPoint || !_cameraPoint) return;
    transform().SetEulerAngles(_cameraPoint->eulerAngles());
}

}  // namespace Gorvane
