/*
 * Answers lookups in the merge table by scanning its rows from the front, so a family without a
 * row reads as null or zero levels.
 */
#include "game/lobby/BodyItemsData.h"

namespace Gorvane::Merge {

const BodyItemsData::BodyItems* BodyItemsData::Row(EnemyType type) const {
    for (const BodyItems& row : Data)
        if (row.ItemsType == type) return &row;
    return nullptr;
}

const BodyItemsData::ItemData* BodyItemsData::Level(EnemyType type, int level) const {
    const BodyItems* row = Row(type);
    // Levels start at 0: a row of 5 takes 0 to 4.
    if (!row || level < 0 || level >= static_cast<int>(row->ItemsData.size())) return nullptr;
    return &row->ItemsData[static_cast<std::size_t>(level)];
}

int BodyItemsData::LevelCount(EnemyType type) const {
    const BodyItems* row = Row(type);
    return row ? static_cast<int>(row->ItemsData.size()) : 0;
}

}  // namespace Gorvane::Merge
