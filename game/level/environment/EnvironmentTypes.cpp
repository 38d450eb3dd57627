/*
 * Enters the environment classes in the engine's registry, each under a fixed name. The preset
 * data goes in as an asset and the rest as components.
 */
#include "game/level/environment/EnvironmentTypes.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/level/environment/AlphaRoof.h"
#include "game/level/environment/DisableRenderOnStart.h"
#include "game/level/environment/EnviromentMaterialsData.h"
#include "game/level/environment/ExitDoor.h"
#include "game/level/environment/LevelObject.h"
#include "game/level/environment/MaterialSwitcher.h"
#include "game/level/environment/Roof.h"
#include "game/level/environment/SkySphereDebug.h"
#include "game/level/environment/TriggerAlphaRoof.h"

namespace Gorvane::Level::Environment {

void RegisterEnvironmentTypes() {
    // EnviromentMaterialsData derives from Object and not from Behaviour, so it is registered as
    // an asset instead of a component.
    engine::RegisterAsset<EnviromentMaterialsData>("EnviromentMaterialsData");
    engine::RegisterComponent<MaterialSwitcher>("MaterialSwitcher");
    engine::RegisterComponent<SkySphereDebug>("SkySphereDebug");
    // The string spells the full namespace although the class is named here without it. The two
    // are independent, so moving the class to another namespace does not alter the registered
    // name.
    engine::RegisterComponent<Roof>("Gorvane::Level::Environment::Roof");
    engine::RegisterComponent<AlphaRoof>("Gorvane::Level::Environment::AlphaRoof");
    engine::RegisterComponent<TriggerAlphaRoof>("Gorvane::Level::Environment::TriggerAlphaRoof");
    engine::RegisterComponent<ExitDoor>("Gorvane::Level::Environment::ExitDoor");
    engine::RegisterComponent<LevelObject>("Gorvane::Level::Environment::LevelObject");
    // Tools is found through the enclosing Gorvane namespace, so the short qualifier names
    // Gorvane::Tools.
    engine::RegisterComponent<Tools::DisableRenderOnStart>("Gorvane::Tools::DisableRenderOnStart");
}

}  // namespace Gorvane::Level::Environment
