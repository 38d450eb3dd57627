#include "game/services/ServicesTypes.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/services/GameEconomy.h"
#include "game/services/GridTokens.h"
#include "game/services/TessikAppSettings.h"

namespace Gorvane {

void RegisterServicesTypes() {
    engine::RegisterComponent<GameEconomy>("Gorvane::GameEconomy");
    engine::RegisterComponent<GridTokens>("Gorvane::GridTokens");
    engine::RegisterAsset<TessikAppSettings>("TessikAppSettings");
}

}  // namespace Gorvane
