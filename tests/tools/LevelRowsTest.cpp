// The level table the generator writes the level templates from: it must give the game's level list row
// for row, grade the rows as their difficulty says, and use every enemy kind there is.
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/phaser/LevelTable.h"
#include "tools/datagen/Levels.h"

namespace {

namespace fs = std::filesystem;
using datagen::LevelRow;

std::vector<LevelRow> Table() {
    std::string error;
    auto rows = datagen::LevelRows(datagen::LevelTableText(), error);
    EXPECT_EQ(error, "");
    return rows;
}

int Enemies(const LevelRow& row) {
    int n = 0;
    for (const auto& room : row.rooms)
        for (const auto& wave : room.waves)
            for (const auto& [kind, count] : wave.enemies)
                n += count;
    return n;
}

const char* Grade(DifficultyLevelType t) {
    switch (t) {
        case DifficultyLevelType::Easy: return "Easy";
        case DifficultyLevelType::Normal: return "Normal";
        case DifficultyLevelType::Hard: return "Hard";
        case DifficultyLevelType::Boss: return "Boss";
    }
    return "?";
}

TEST(LevelRowsTest, EveryRowOfTheLevelListHasItsTemplateWithItsGrade) {
    const auto table = Table();
    const auto list = HyperFramework::Phaser::LevelTable::Build();
    ASSERT_EQ(table.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ("Levels/Mix_Geometries/" + table[i].name, list[i].LevelLink);
        EXPECT_EQ(table[i].difficulty, Grade(list[i].DifficultyType)) << table[i].name;
        EXPECT_TRUE(fs::exists(fs::path(GORVANE_TEST_DATA_DIR) / "resources" / (list[i].LevelLink + ".json")))
            << list[i].LevelLink;
    }
}

TEST(LevelRowsTest, BossRowsAndOnlyThoseEndInABossRoomThatPaysItsReward) {
    for (const auto& row : Table()) {
        const bool bossRow = row.difficulty == "Boss";
        int bossRooms = 0;
        for (const auto& room : row.rooms)
            bossRooms += room.boss;
        EXPECT_EQ(bossRooms, bossRow ? 1 : 0) << row.name;
        if (!bossRow) continue;
        const auto& last = row.rooms.back();
        EXPECT_TRUE(last.boss) << row.name;
        EXPECT_FALSE(last.items.empty() || last.replayItems.empty()) << row.name;
        EXPECT_FALSE(last.tokens.empty()) << row.name;
        bool boss = false;
        for (const auto& wave : last.waves)
            for (const auto& [kind, count] : wave.enemies)
                boss = boss || kind.ends_with("Boss");
        EXPECT_TRUE(boss) << row.name;
    }
}

// Easy rows are gentler than Normal ones, Hard ones are the densest, and each grade grows along the table.
TEST(LevelRowsTest, TheGradesGrowDenserAndTheTableHarderAsItGoesOn) {
    std::map<std::string, std::vector<int>> byGrade;
    for (const auto& row : Table())
        byGrade[row.difficulty].push_back(Enemies(row));
    auto mean = [](const std::vector<int>& v, std::size_t from, std::size_t to) {
        double sum = 0;
        for (std::size_t i = from; i < to; ++i)
            sum += v[i];
        return sum / static_cast<double>(to - from);
    };
    const auto& easy = byGrade["Easy"];
    const auto& normal = byGrade["Normal"];
    const auto& hard = byGrade["Hard"];
    ASSERT_FALSE(easy.empty() || normal.empty() || hard.empty());
    EXPECT_LT(mean(easy, 0, easy.size()), mean(normal, 0, normal.size()));
    EXPECT_LT(mean(normal, 0, normal.size()), mean(hard, 0, hard.size()));
    for (const auto* grade : {&easy, &normal, &hard}) {
        const std::size_t half = grade->size() / 2;
        EXPECT_LE(mean(*grade, 0, half), mean(*grade, half, grade->size()));
    }
    const auto table = Table();
    EXPECT_LE(Enemies(table[0]), 3) << "the first level is quick to play through";
}

// Enemy kinds: the enemy templates directly under Enemies/ that are not bases of other kinds and that
// no other enemy brings with it (split children, summoned minions).
std::set<std::string> EnemyKinds() {
    const fs::path folder = fs::path(GORVANE_TEST_DATA_DIR) / "resources" / "Enemies";
    std::map<std::string, nlohmann::json> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files[entry.path().stem().string()] = nlohmann::json::parse(std::ifstream(entry.path()));
    std::function<bool(const std::string&)> isEnemy = [&](const std::string& name) {
        const auto it = files.find(name);
        if (it == files.end()) return false;
        for (const auto& c : it->second.value("components", nlohmann::json::array()))
            if (c.value("type", "") == "Gorvane::Unit::Characters::Enemy") return true;
        const std::string base = it->second.value("template", "");
        return base.starts_with("Enemies/") && isEnemy(base.substr(8));
    };
    std::set<std::string> brought;
    std::function<void(const nlohmann::json&)> scan = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            for (const auto& [key, value] : j.items())
                if (key != "template") scan(value);
        } else if (j.is_array()) {
            for (const auto& v : j)
                scan(v);
        } else if (j.is_string() && j.get<std::string>().starts_with("Enemies/")) {
            brought.insert(j.get<std::string>().substr(8));
        }
    };
    for (const auto& [name, j] : files)
        scan(j);
    std::set<std::string> kinds;
    for (const auto& [name, j] : files)
        if (isEnemy(name) && !brought.count(name) && !name.ends_with("Base") && name != "Base") kinds.insert(name);
    return kinds;
}

TEST(LevelRowsTest, EveryEnemyKindIsFoughtInSomeLevel) {
    std::set<std::string> used;
    for (const auto& row : Table())
        for (const auto& room : row.rooms)
            for (const auto& wave : room.waves)
                for (const auto& [kind, count] : wave.enemies)
                    used.insert(kind);
    const auto kinds = EnemyKinds();
    EXPECT_TRUE(kinds.count("Melee") && kinds.count("Boss")) << "the kinds are found";
    for (const auto& kind : kinds)
        EXPECT_TRUE(used.count(kind)) << kind << " is in no wave of the level table";
}

struct BadTable {
    const char* text;
    const char* fault;  // part of the error
};

class LevelRowsFaultTest : public ::testing::TestWithParam<BadTable> {};

TEST_P(LevelRowsFaultTest, AFaultyTableIsRefusedWithTheLineNamed) {
    std::string error;
    EXPECT_TRUE(datagen::LevelRows(GetParam().text, error).empty());
    EXPECT_NE(error.find(GetParam().fault), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LevelRowsFaultTest,
    ::testing::Values(BadTable{"wave Melee", "line 1"},                                    // before any level
                      BadTable{"level LVL_1 Easy\nwave Melee", "line 2"},                  // before any room
                      BadTable{"level LVL_1 Easy\nroom 20x20\nwave Melee*0", "line 3"},    // no enemy
                      BadTable{"level LVL_1 Easy\nroom 20x20\nwave Melee*x", "line 3"},    // no count
                      BadTable{"level LVL_1 Easy\nroom 4x20\nwave Melee", "line 2"},       // narrower than a door
                      BadTable{"level LVL_1 Easy\nroom 20x20 lava\nwave Melee", "line 2"}, // unknown word
                      BadTable{"level LVL_1 Easy\nroom 20x20 reward\nwave Melee", "line 2"},
                      BadTable{"level LVL_1 Easy fast\nroom 20x20\nwave Melee", "line 1"},
                      BadTable{"level LVL_1 Easy\nroom 20x20", "LVL_1 needs"},  // a room without waves
                      BadTable{"level LVL_1 Easy", "LVL_1 needs"}));            // a level without rooms

TEST(LevelRowsTest, CommentsAndBlankLinesAreSkipped) {
    std::string error;
    const auto rows = datagen::LevelRows("\n# a note\nlevel LVL_1 Easy hoist  # why\n  room 20x24 fight\n"
                                         "    wave Melee*2 Ranged\n",
                                         error);
    ASSERT_EQ(rows.size(), 1u) << error;
    EXPECT_TRUE(rows[0].hoist && rows[0].choice);
    ASSERT_EQ(rows[0].rooms.size(), 1u);
    EXPECT_EQ(rows[0].rooms[0].length, 24);
    EXPECT_TRUE(rows[0].rooms[0].fightTrigger);
    EXPECT_EQ(Enemies(rows[0]), 3);
}

}  // namespace
