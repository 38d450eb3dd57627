#pragma once
// The lobby's records in the player profile. Each bucket is a list of boxed records; these are the
// record types the lobby, the body constructor and the level write there.
#include <cstdint>
#include <map>

#include "game/lobby/EnemyType.h"
#include "game/lobby/GridType.h"

namespace Gorvane::Merge {

// {family: 0-based merge level}; one entry per record. A `PlayerBodyParts` record.
using ItemLevels = std::map<EnemyType, std::int32_t>;
// {grid: {cell index: {family: level}}}; one occupied grid cell per record. A `MergeParts` record.
using GridCellItems = std::map<GridType, std::map<std::int32_t, ItemLevels>>;
// {grid: {family: level}}; items won in a level that wait for a free cell. A `NewMergeParts` record.
using GridItems = std::map<GridType, ItemLevels>;

// Makes the records above storable in the profile; idempotent. Must run before the profile loads.
void RegisterMergeSaveTypes();

}  // namespace Gorvane::Merge
