#pragma once
// What the profile buckets of the hero's body and of the merge lobby hold: each element of the bucket's
// list is one of these records, boxed.
#include <cstdint>
#include <map>

#include "game/lobby/EnemyType.h"
#include "game/lobby/GridType.h"

namespace Gorvane::Merge {

// PlayerBodyParts: one equipped body item, {family: merge level}.
using SavedBodyPart = std::map<EnemyType, std::int32_t>;
// MergeParts: one occupied grid cell, {grid: {cell index: {family: merge level}}}.
using SavedMergePart = std::map<GridType, std::map<std::int32_t, SavedBodyPart>>;
// NewMergeParts: one item won in a level and not placed yet, {grid: {family: merge level}}.
using SavedNewMergePart = std::map<GridType, SavedBodyPart>;

// Makes these records, and the enumerations in them (also as keys of boxed maps), known to the profile
// file, so a save holding them is written and read back; idempotent. Before any profile is loaded.
void RegisterSavedItemTypes();

}  // namespace Gorvane::Merge
