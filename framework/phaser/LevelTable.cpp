/*
 * Generates the level list from row numbers: each row gets a resource path, a phase type and a
 * difficulty by looking its number up in fixed tables. Numbers here start at 1 while the resulting
 * vector starts at 0, so row n is at index n - 1.
 */
#include "framework/phaser/LevelTable.h"

#include <algorithm>
#include <array>
#include <string>

namespace HyperFramework::Phaser {

namespace {

constexpr int kRows = 61;
constexpr int kLastOneTimeRow = 19;

// These tables hold 1-based row numbers, and a number beyond kRows would have no effect.
constexpr std::array kBossRows{4, 8, 13, 19, 25, 31, 37, 43, 50, 56, 61};
constexpr std::array kEdRows{44, 45, 46, 47, 48, 49};
constexpr std::array kNormalRows{3, 10, 11, 12, 16, 21, 22, 28, 41, 44, 45, 52, 59};
constexpr std::array kHardRows{7, 18, 23, 24, 29, 30, 34, 35, 36, 42, 47, 48, 49, 54, 58};

template <class Rows>
bool In(const Rows& rows, int row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

}  // namespace

std::vector<LevelStructure> LevelTable::Build() {
    std::vector<LevelStructure> rows;
    rows.reserve(kRows);
    for (int n = 1; n <= kRows; ++n) {
        LevelStructure row;
        row.LevelLink = "Levels/Mix_Geometries/LVL_" + std::to_string(n);
        if (In(kBossRows, n))
            row.LevelLink += "_Boss";
        else if (In(kEdRows, n))
            row.LevelLink += "_Ed";
        row.PhaseType = n <= kLastOneTimeRow ? PhaseType::OneTimePlay : PhaseType::Reusable;
        // Suffix and difficulty are chosen separately: row 44 becomes LVL_44_Ed with Normal, row
        // 46 LVL_46_Ed with Easy. A row in none of the tables is Easy.
        if (In(kBossRows, n))
            row.DifficultyType = DifficultyLevelType::Boss;
        else if (In(kHardRows, n))
            row.DifficultyType = DifficultyLevelType::Hard;
        else if (In(kNormalRows, n))
            row.DifficultyType = DifficultyLevelType::Normal;
        else
            row.DifficultyType = DifficultyLevelType::Easy;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace HyperFramework::Phaser
