/*
 * Ties the camera component classes to the names the engine's component registry holds for them.
 */
#include "game/level/cameras/CameraTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/level/cameras/BossLevelCamera.h"
#include "game/level/cameras/CameraLook.h"
#include "game/level/cameras/CameraResizerFieldOfView.h"
#include "game/level/cameras/CameraSwitcher.h"
#include "game/level/cameras/GameCamera.h"
#include "game/level/cameras/HintCamera.h"
#include "game/level/cameras/LookPoint.h"

namespace Gorvane {

void RegisterCameraTypes() {
    engine::RegisterComponent<LookPoint>("LookPoint");
    engine::RegisterComponent<BossLevelCamera>("BossLevelCamera");
    // The names are separate strings, so renaming a class leaves its registered name as it was.
    // Classes inside Gorvane carry the namespace in the string, as here and for CameraLook; the
    // global ones go bare.
    engine::RegisterComponent<GameCamera>("Gorvane::GameCamera");
    engine::RegisterComponent<CameraSwitcher>("CameraSwitcher");
    engine::RegisterComponent<HintCamera>("HintCamera");
    engine::RegisterComponent<CameraLook>("Gorvane::CameraLook");
    engine::RegisterComponent<CameraResizerFieldOfView>("CameraResizerFieldOfView");
}

}  // namespace Gorvane
