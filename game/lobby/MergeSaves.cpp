/*
 * Registers the enum and map types that the lobby's profile records are built from, so that the
 * object graph storage can handle them.
 */
#include "game/lobby/MergeSaves.h"

#include "engine/storage/ObjectGraph.h"

namespace Gorvane::Merge {

void RegisterMergeSaveTypes() {
    engine::RegisterGraphEnum<EnemyType>("EnemyType");
    engine::RegisterGraphEnum<GridType>("Gorvane.Merge.GridType");
    engine::RegisterGraphMap<EnemyType, std::int32_t>();
    engine::RegisterGraphMap<std::int32_t, ItemLevels>();
    engine::RegisterGraphMap<GridType, std::map<std::int32_t, ItemLevels>>();
    engine::RegisterGraphMap<GridType, ItemLevels>();
}

}  // namespace Gorvane::Merge
