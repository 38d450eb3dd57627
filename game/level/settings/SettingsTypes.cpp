#include "game/level/settings/SettingsTypes.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/level/settings/UniqueDataManager.h"
#include "game/level/settings/UniqueEnemyData.h"

namespace Gorvane::Settings {

void RegisterSettingsTypes() {
    engine::RegisterComponent<UniqueDataManager>("Gorvane::UniqueDataManager");
    engine::RegisterAsset<UniqueEnemyData>("Gorvane::UniqueEnemyData");
}

}  // namespace Gorvane::Settings
