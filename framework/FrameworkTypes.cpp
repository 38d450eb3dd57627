/*
 * Ties the entry component and four database assets to the names data files use, then lets
 * UserData register the types of its own graph. An asset class added to the framework needs a line
 * here before data can name it.
 */
#include "framework/FrameworkTypes.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/Master.h"
#include "framework/database/CamParamsDatabase.h"
#include "framework/database/FxDatabase.h"
#include "framework/database/GameParamsDatabase.h"
#include "framework/database/SoundsDatabase.h"
#include "framework/playerdata/UserData.h"

namespace HyperFramework {

void RegisterFrameworkTypes() {
    engine::RegisterComponent<Master>("HyperFramework::Master");
    engine::RegisterAsset<Database::SoundsDatabase>("HyperFramework::Database::SoundsDatabase");
    engine::RegisterAsset<Database::FxDatabase>("HyperFramework::Database::FxDatabase");
    engine::RegisterAsset<Database::GameParamsDatabase>("HyperFramework::Database::GameParamsDatabase");
    engine::RegisterAsset<Database::CamParamsDatabase>("HyperFramework::Database::CamParamsDatabase");
    // The profile's types are listed by UserData itself, so changes to them stay out of this
    // function.
    PlayerData::UserData::RegisterGraphTypes();
}

}  // namespace HyperFramework
