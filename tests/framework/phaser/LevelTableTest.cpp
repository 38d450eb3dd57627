/*
 * Builds the level table and checks it twice over: selected rows against literal expectations,
 * then the whole table against its naming and phase rules and its totals. The first test pins down
 * single values, while the second catches a row that breaks the pattern or shifts a count. Both
 * depend on the order of the rows, because a level's number is its position plus one.
 */
#include "framework/phaser/LevelTable.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

namespace {

using HyperFramework::Phaser::LevelStructure;
using HyperFramework::Phaser::LevelTable;

// The row counts from 1, as the level names do, so row 4 is found at index 3.
struct RowCase {
    int row;
    const char* link;
    PhaseType phase;
    DifficultyLevelType difficulty;
};

TEST(LevelTableTest, RowsNamedAndClassifiedAsTheDesignSays) {
    const auto rows = LevelTable::Build();
    // Has to be fatal: the cases below index up to row 61, which is element 60.
    ASSERT_EQ(rows.size(), 61u);
    // Rows 19 and 20 stand on either side of the change from one-time to reusable levels, and row
    // 61 is the last. The others cover plain, "_Ed" and "_Boss" names in several difficulties.
    const RowCase cases[] = {
        {1, "Levels/Mix_Geometries/LVL_1", PhaseType::OneTimePlay, DifficultyLevelType::Easy},
        {3, "Levels/Mix_Geometries/LVL_3", PhaseType::OneTimePlay, DifficultyLevelType::Normal},
        {4, "Levels/Mix_Geometries/LVL_4_Boss", PhaseType::OneTimePlay, DifficultyLevelType::Boss},
        {7, "Levels/Mix_Geometries/LVL_7", PhaseType::OneTimePlay, DifficultyLevelType::Hard},
        {19, "Levels/Mix_Geometries/LVL_19_Boss", PhaseType::OneTimePlay, DifficultyLevelType::Boss},
        {20, "Levels/Mix_Geometries/LVL_20", PhaseType::Reusable, DifficultyLevelType::Easy},
        {44, "Levels/Mix_Geometries/LVL_44_Ed", PhaseType::Reusable, DifficultyLevelType::Normal},
        {46, "Levels/Mix_Geometries/LVL_46_Ed", PhaseType::Reusable, DifficultyLevelType::Easy},
        {49, "Levels/Mix_Geometries/LVL_49_Ed", PhaseType::Reusable, DifficultyLevelType::Hard},
        {50, "Levels/Mix_Geometries/LVL_50_Boss", PhaseType::Reusable, DifficultyLevelType::Boss},
        {60, "Levels/Mix_Geometries/LVL_60", PhaseType::Reusable, DifficultyLevelType::Easy},
        {61, "Levels/Mix_Geometries/LVL_61_Boss", PhaseType::Reusable, DifficultyLevelType::Boss},
    };
    for (const RowCase& c : cases) {
        const LevelStructure& r = rows[static_cast<std::size_t>(c.row - 1)];
        EXPECT_EQ(r.LevelLink, c.link) << "row " << c.row;
        EXPECT_EQ(r.PhaseType, c.phase) << "row " << c.row;
        EXPECT_EQ(r.DifficultyType, c.difficulty) << "row " << c.row;
    }
}

TEST(LevelTableTest, CountsSuffixesAndPhasesOverTheWholeTable) {
    const auto rows = LevelTable::Build();
    std::map<DifficultyLevelType, int> difficulties;
    int oneTime = 0, boss = 0, ed = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LevelStructure& r = rows[i];
        // Index 3 gives "Levels/Mix_Geometries/LVL_4". The row's link must be that text, bare or
        // with one of the two suffixes, so a swapped or skipped number fails here.
        const std::string plain = "Levels/Mix_Geometries/LVL_" + std::to_string(i + 1);
        const bool isBoss = r.LevelLink == plain + "_Boss";
        const bool isEd = r.LevelLink == plain + "_Ed";
        EXPECT_TRUE(isBoss || isEd || r.LevelLink == plain) << r.LevelLink;
        // The boss difficulty goes with the "_Boss" templates and with nothing else.
        EXPECT_EQ(isBoss, r.DifficultyType == DifficultyLevelType::Boss) << r.LevelLink;
        // Indexes 0 to 18 are levels 1 to 19, which gives the total of 19 one-time rows expected
        // below.
        EXPECT_EQ(r.PhaseType == PhaseType::OneTimePlay, i < 19) << r.LevelLink;
        EXPECT_TRUE(r.EndGameData.empty());
        EXPECT_TRUE(r.OtherGameData.empty());
        // A bool adds 0 or 1, so these sums count the matching rows.
        boss += isBoss;
        ed += isEd;
        oneTime += r.PhaseType == PhaseType::OneTimePlay;
        ++difficulties[r.DifficultyType];
    }
    EXPECT_EQ(boss, 11);
    EXPECT_EQ(ed, 6);
    EXPECT_EQ(oneTime, 19);
    // The four difficulties add up to the table: 22 + 13 + 15 + 11 = 61. Changing one row's
    // difficulty moves two of these numbers.
    EXPECT_EQ(difficulties[DifficultyLevelType::Easy], 22);
    EXPECT_EQ(difficulties[DifficultyLevelType::Normal], 13);
    EXPECT_EQ(difficulties[DifficultyLevelType::Hard], 15);
    EXPECT_EQ(difficulties[DifficultyLevelType::Boss], 11);
}

}  // namespace
