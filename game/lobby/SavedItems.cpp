#include "game/lobby/SavedItems.h"

#include "engine/storage/ObjectGraph.h"

namespace Gorvane::Merge {

void RegisterSavedItemTypes() {
    // The names are stored in the profile file: never change them.
    engine::RegisterGraphEnum<EnemyType>("EnemyType");
    engine::RegisterGraphEnum<GridType>("Gorvane.Merge.GridType");
    engine::RegisterGraphMap<EnemyType, std::int32_t>();
    engine::RegisterGraphMap<std::int32_t, SavedBodyPart>();
    engine::RegisterGraphMap<GridType, std::map<std::int32_t, SavedBodyPart>>();
    engine::RegisterGraphMap<GridType, SavedBodyPart>();
}

}  // namespace Gorvane::Merge
