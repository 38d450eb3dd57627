/*
 * Ties each settings class to the string that data uses for it, with assets and components going
 * through separate registration templates. The long include list is needed because those templates
 * take complete types; LevelManager.h and LESAggregator.h also complete types that the registered
 * headers only forward-declare.
 */
#include "game/level/settings/SettingsTypes.h"

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/level/LevelManager.h"
#include "game/level/settings/FieldOfViewsettings.h"
#include "game/level/settings/GameParameters.h"
#include "game/level/settings/LevelMarkers.h"
#include "game/level/settings/LevelSequenceSO.h"
#include "game/level/settings/TentaclesData.h"
#include "game/level/settings/TestEvent.h"
#include "game/level/settings/TestPlayer.h"
#include "game/level/settings/UniqueDataManager.h"
#include "game/level/settings/UniqueEnemyData.h"
#include "game/level/settings/UpgradeData.h"
#include "toolkit/events/LESAggregator.h"

namespace Gorvane::Settings {

void RegisterSettingsTypes() {
    // Each string repeats the C++ scope of its class. Moving a class to another namespace must
    // leave the string alone, or data that uses the old name no longer matches.
    engine::RegisterComponent<GameParameters>("Gorvane::Settings::GameParameters");
    engine::RegisterAsset<TentaclesData>("Gorvane::Settings::TentaclesData");
    engine::RegisterAsset<FieldOfViewsettings>("Gorvane::Settings::FieldOfViewsettings");
    engine::RegisterComponent<UniqueDataManager>("Gorvane::UniqueDataManager");
    engine::RegisterAsset<UniqueEnemyData>("Gorvane::UniqueEnemyData");
    engine::RegisterAsset<Upgrade::UpgradeData>("Gorvane::Upgrade::UpgradeData");
    // Declared in the global namespace, hence no prefix; the same holds for the test components
    // and the last three markers.
    engine::RegisterAsset<LevelSequenceSO>("LevelSequenceSO");
    engine::RegisterComponent<TestEvent>("TestEvent");
    engine::RegisterComponent<TestPlayer>("TestPlayer");
    engine::RegisterComponent<Level::SpawnPoint>("Gorvane::Level::SpawnPoint");
    engine::RegisterComponent<Level::Ground>("Gorvane::Level::Ground");
    engine::RegisterComponent<Level::AttackSubWave>("Gorvane::Level::AttackSubWave");
    engine::RegisterComponent<EnemyArea>("EnemyArea");
    engine::RegisterComponent<BodyTrashCollector>("BodyTrashCollector");
    engine::RegisterComponent<PathPoint>("PathPoint");
}

}  // namespace Gorvane::Settings
