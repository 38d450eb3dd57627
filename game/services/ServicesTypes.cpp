/*
 * Ties each service class to the string name it is registered under, three as components and the
 * settings as an asset.
 */
#include "game/services/ServicesTypes.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/services/GameEconomy.h"
#include "game/services/GridTokens.h"
#include "game/services/SceneTransfer.h"
#include "game/services/TessikAppSettings.h"
#include "game/ui/Loading.h"  // complete for the overlay's fields

namespace Gorvane {

void RegisterServicesTypes() {
    engine::RegisterComponent<GameEconomy>("Gorvane::GameEconomy");
    engine::RegisterComponent<GridTokens>("Gorvane::GridTokens");
    // No namespace prefix, unlike the two above: the class itself is declared at global scope.
    engine::RegisterComponent<SceneTransfer>("SceneTransfer");
    engine::RegisterAsset<TessikAppSettings>("TessikAppSettings");
}

}  // namespace Gorvane
