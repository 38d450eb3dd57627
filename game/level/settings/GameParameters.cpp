/*
 * Fills both tuning slots from the objects factory in Awake, so readers must come after it.
 */
#include "game/level/settings/GameParameters.h"

#include "framework/database/GameParamsDatabase.h"
#include "framework/factory/ObjectsFactory.h"
#include "game/level/settings/TentaclesData.h"

namespace Gorvane::Settings {

void GameParameters::Awake() {
    auto& factory = HyperFramework::Factory::ObjectsFactory::Instance();
    _database = engine::PtrCast<HyperFramework::Database::GameParamsDatabase>(
        factory.GetDatabase(DatabaseType::GameParams));
    // Fully qualified because inside this class the plain name TentaclesData finds the accessor
    // method.
    _tentaclesData = factory.GetSOFromResource<Gorvane::Settings::TentaclesData>(kTentaclesDataPath);
}

}  // namespace Gorvane::Settings
