// The level table as a designer grades it: heavy rooms carry health, the fights grow along the table
// without a jump, new kinds come in a few at a time, spawners stay rare, waves stay a handful with few
// enemies firing from afar, and the levels pay the tokens the lobby's grids ask for. Each check runs on
// the real table and on a small table that breaks it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/datagen/Levels.h"

namespace {

namespace fs = std::filesystem;
using datagen::LevelRow;
using datagen::RoomRow;
using Faults = std::vector<std::string>;

std::vector<LevelRow> Rows(const std::string& text) {
    std::string error;
    auto rows = datagen::LevelRows(text, error);
    EXPECT_EQ(error, "") << text;
    return rows;
}

std::vector<LevelRow> Table() {
    return Rows(datagen::LevelTableText());
}

std::string Where(const LevelRow& row, std::size_t room) {
    return row.name + " room " + std::to_string(room + 1);
}

int Enemies(const RoomRow& room) {
    int n = 0;
    for (const auto& wave : room.waves)
        for (const auto& [kind, count] : wave.enemies)
            n += count;
    return n;
}

bool Holds(const RoomRow& room, const std::string& kind) {
    for (const auto& wave : room.waves)
        for (const auto& [k, count] : wave.enemies)
            if (k == kind) return true;
    return false;
}

// An enemy template's token rewards, looked up along its template chain.
std::vector<std::pair<std::string, int>> Rewards(const std::string& kind) {
    std::string name = kind;
    for (int depth = 0; depth < 8 && !name.empty(); ++depth) {
        std::ifstream in(fs::path(GORVANE_TEST_DATA_DIR) / "resources" / "Enemies" / (name + ".json"));
        if (!in) return {};
        const auto j = nlohmann::json::parse(in);
        for (const char* part : {"overrides", "components"})
            for (const auto& c : j.value(part, nlohmann::json::array()))
                if (c.value("type", "") == "Gorvane::Unit::Characters::Enemy" && c.contains("fields") &&
                    c["fields"].contains("_uniqueRewards")) {
                    std::vector<std::pair<std::string, int>> out;
                    for (const auto& r : c["fields"]["_uniqueRewards"])
                        out.emplace_back(r.value("Type", ""), r.value("Count", 0));
                    return out;
                }
        const std::string base = j.value("template", "");
        name = base.starts_with("Enemies/") ? base.substr(8) : "";
    }
    return {};
}

bool RewardCarrier(const std::string& kind) {
    return !Rewards(kind).empty();
}

// Every room of a Normal, Hard or Boss row that holds two waves or more has a health pickup, and so has
// every room before a boss door.
Faults HeavyRoomsWithoutHealth(const std::vector<LevelRow>& rows) {
    Faults faults;
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.rooms.size(); ++i) {
            const auto& room = row.rooms[i];
            const bool heavy = row.difficulty != "Easy" && room.waves.size() >= 2;
            const bool beforeBoss = i + 1 < row.rooms.size() && row.rooms[i + 1].boss;
            if ((heavy || beforeBoss) && !room.health) faults.push_back(Where(row, i));
        }
    return faults;
}

// Along the rows of one grade, the enemies per room neither fall below 60 % of the row before nor jump
// past one and a half times it plus one and a half. Boss rows are graded by their boss room instead.
Faults RampBreaks(const std::vector<LevelRow>& rows) {
    Faults faults;
    std::map<std::string, double> last;
    for (const auto& row : rows) {
        if (row.difficulty == "Boss" || row.rooms.empty()) continue;
        double enemies = 0;
        for (const auto& room : row.rooms)
            enemies += Enemies(room);
        const double perRoom = enemies / static_cast<double>(row.rooms.size());
        const auto it = last.find(row.difficulty);
        if (it != last.end()) {
            if (perRoom < it->second * 0.6) faults.push_back(row.name + " drops");
            if (perRoom > it->second * 1.5 + 1.5) faults.push_back(row.name + " jumps");
        }
        last[row.difficulty] = perRoom;
    }
    return faults;
}

// Spawners keep throwing minions while they live: none in a row's first room, where the player
// settles in, one spawner wave a room at most, and no turret covering it in the first half of the table.
Faults CrowdedSpawners(const std::vector<LevelRow>& rows) {
    Faults faults;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t i = 0; i < rows[r].rooms.size(); ++i) {
            const auto& room = rows[r].rooms[i];
            int waves = 0;
            for (const auto& wave : room.waves)
                for (const auto& [kind, count] : wave.enemies)
                    if (kind == "Spawner") {
                        ++waves;
                        break;
                    }
            if (waves > 0 && i == 0) faults.push_back(Where(rows[r], i) + ": a spawner in the first room");
            if (waves > 1) faults.push_back(Where(rows[r], i) + ": spawners in " + std::to_string(waves) + " waves");
            if (waves > 0 && r < 29 && Holds(room, "Turret"))
                faults.push_back(Where(rows[r], i) + ": a spawner under a turret");
        }
    return faults;
}

// The kinds that stand and shoot come one of each to a wave, so that their fire never walls a room in;
// so does the Shooter, whose bullets home in on the hero and cannot be dodged.
Faults StandingShootersStacked(const std::vector<LevelRow>& rows) {
    Faults faults;
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.rooms.size(); ++i)
            for (const auto& wave : row.rooms[i].waves)
                for (const auto& [kind, count] : wave.enemies)
                    if ((kind == "Turret" || kind == "Crystal" || kind == "Spawner" || kind == "Shooter") &&
                        count > 1)
                        faults.push_back(Where(row, i) + ": " + std::to_string(count) + " of " + kind);
    return faults;
}

// The kinds that hit the hero from across the room.
bool HitsFromAfar(const std::string& kind) {
    static const std::set<std::string> kinds = {"Ranged",      "Shooter",      "Laser",       "Turret",
                                                "IceMage",     "ToxicMarker",  "ToxicThrower", "RunnerSpider"};
    return kinds.count(kind) > 0;
}

int FromAfar(const datagen::WaveRow& wave) {
    int n = 0;
    for (const auto& [kind, count] : wave.enemies)
        if (HitsFromAfar(kind)) n += count;
    return n;
}

int FromAfar(const RoomRow& room) {
    int n = 0;
    for (const auto& wave : room.waves)
        n += FromAfar(wave);
    return n;
}

// A wave is a handful the hero can turn on: six enemies at most, and two of them at most firing from
// afar, so that the hero can close on one while the other misses.
Faults CrowdedWaves(const std::vector<LevelRow>& rows) {
    Faults faults;
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.rooms.size(); ++i)
            for (const auto& wave : row.rooms[i].waves) {
                int enemies = 0;
                for (const auto& [kind, count] : wave.enemies)
                    enemies += count;
                if (enemies > 6) faults.push_back(Where(row, i) + ": " + std::to_string(enemies) + " in a wave");
                if (FromAfar(wave) > 2)
                    faults.push_back(Where(row, i) + ": " + std::to_string(FromAfar(wave)) + " firing from afar");
            }
    return faults;
}

// The hero carries its wounds from room to room: one room of three waves a level at most, none longer.
Faults LongRooms(const std::vector<LevelRow>& rows) {
    Faults faults;
    for (const auto& row : rows) {
        int threeWaves = 0;
        for (std::size_t i = 0; i < row.rooms.size(); ++i) {
            const std::size_t waves = row.rooms[i].waves.size();
            if (waves > 3) faults.push_back(Where(row, i) + ": " + std::to_string(waves) + " waves");
            if (waves >= 3) ++threeWaves;
        }
        if (threeWaves > 1) faults.push_back(row.name + ": " + std::to_string(threeWaves) + " rooms of three waves");
    }
    return faults;
}

// On a Hard row the soldiers' fire is kept out of the room where most enemies fire from afar.
Faults SoldiersUnderCrossfire(const std::vector<LevelRow>& rows) {
    Faults faults;
    for (const auto& row : rows) {
        if (row.difficulty != "Hard") continue;
        int most = 0;
        for (const auto& room : row.rooms)
            most = std::max(most, FromAfar(room));
        for (std::size_t i = 0; i < row.rooms.size(); ++i) {
            const auto& room = row.rooms[i];
            const bool soldier = std::any_of(room.placed.begin(), room.placed.end(),
                                             [](const datagen::PlacedRow& p) { return p.points > 0; });
            if (soldier && most > 0 && FromAfar(room) == most) faults.push_back(Where(row, i));
        }
    }
    return faults;
}

// A row brings at most two fighting kinds the table has not shown before, and only an Easy or Normal
// row: a Hard row mixes the kinds already met (reward carriers and bosses are the same fights in
// another coat or the boss room's own).
Faults KindsBroughtInAtOnce(const std::vector<LevelRow>& rows) {
    Faults faults;
    std::set<std::string> seen;
    for (const auto& row : rows) {
        std::set<std::string> fresh;
        for (const auto& room : row.rooms)
            for (const auto& wave : room.waves)
                for (const auto& [kind, count] : wave.enemies)
                    if (!seen.count(kind) && !kind.ends_with("Boss") && !RewardCarrier(kind)) fresh.insert(kind);
        if (fresh.size() > 2) faults.push_back(row.name + " brings " + std::to_string(fresh.size()) + " kinds");
        if (!fresh.empty() && row.difficulty == "Hard") faults.push_back(row.name + " brings " + *fresh.begin());
        for (const auto& room : row.rooms)
            for (const auto& wave : room.waves)
                for (const auto& [kind, count] : wave.enemies)
                    seen.insert(kind);
    }
    return faults;
}

// At a similar stage the grades keep their order: in each stretch of twenty rows, Easy rows hold fewer
// enemies a room than Normal rows, and Normal rows fewer than Hard ones.
Faults GradesOutOfOrder(const std::vector<LevelRow>& rows) {
    Faults faults;
    const char* grades[] = {"Easy", "Normal", "Hard"};
    constexpr std::size_t kStretch = 20;
    for (std::size_t from = 0; from < rows.size(); from += kStretch) {
        double last = -1;
        const char* lastGrade = "";
        for (const char* grade : grades) {
            double enemies = 0;
            int count = 0;
            for (std::size_t r = from; r < rows.size() && r < from + kStretch; ++r) {
                if (rows[r].difficulty != grade || rows[r].rooms.empty()) continue;
                double perRoom = 0;
                for (const auto& room : rows[r].rooms)
                    perRoom += Enemies(room);
                enemies += perRoom / static_cast<double>(rows[r].rooms.size());
                ++count;
            }
            if (count == 0) continue;
            const double mean = enemies / count;
            if (mean <= last)
                faults.push_back(std::string(grade) + " rows from " + rows[from].name + " no denser than " + lastGrade);
            last = mean;
            lastGrade = grade;
        }
    }
    return faults;
}

// The "_Ed" rows, and only those, are the hoist rows.
Faults HoistRowsAsNamed(const std::vector<LevelRow>& rows) {
    Faults faults;
    for (const auto& row : rows)
        if (row.name.ends_with("_Ed") != row.hoist) faults.push_back(row.name);
    return faults;
}

struct Check {
    const char* name;
    std::function<Faults(const std::vector<LevelRow>&)> faults;
    const char* broken;  // a small table that breaks the check
    const char* fault;   // the first fault it names
};

const Check kChecks[] = {
    {"health", HeavyRoomsWithoutHealth,
     "level LVL_1 Normal\n room 20x20 health\n  wave Melee\n  wave Melee\n room 20x20\n  wave Melee\n  wave Melee\n",
     "LVL_1 room 2"},
    {"health before the boss", HeavyRoomsWithoutHealth,
     "level LVL_1 Easy\n room 20x20\n  wave Melee\nlevel LVL_2_Boss Boss\n room 20x20\n  wave Melee\n"
     " boss 24x26 health items Monster:Spider tokens Monster:5\n  wave Boss\n",
     "LVL_2_Boss room 1"},
    {"ramp jump", RampBreaks,
     "level LVL_1 Normal\n room 20x20\n  wave Melee*3\nlevel LVL_2 Easy\n room 20x20\n  wave Melee*20\n"
     "level LVL_3 Normal\n room 20x20\n  wave Melee*7\n",
     "LVL_3 jumps"},
    {"ramp drop", RampBreaks,
     "level LVL_1 Hard\n room 20x20\n  wave Melee*10\nlevel LVL_2 Hard\n room 20x20\n  wave Melee*5\n",
     "LVL_2 drops"},
    {"spawner waves", CrowdedSpawners,
     "level LVL_1 Hard\n room 20x20\n  wave Melee\n room 20x20\n  wave Spawner\n  wave Melee Spawner\n",
     "LVL_1 room 2: spawners in 2 waves"},
    {"spawner and turret", CrowdedSpawners,
     "level LVL_1 Hard\n room 20x20\n  wave Melee\n room 20x20\n  wave Spawner\n  wave Turret\n",
     "LVL_1 room 2: a spawner under a turret"},
    {"spawner in the first room", CrowdedSpawners, "level LVL_1 Easy\n room 20x20\n  wave Melee Spawner\n",
     "LVL_1 room 1: a spawner in the first room"},
    {"standing shooters", StandingShootersStacked,
     "level LVL_1 Hard\n room 20x20\n  wave Turret Melee\n  wave Crystal*2 Melee\n", "LVL_1 room 1: 2 of Crystal"},
    {"homing shooters", StandingShootersStacked,
     "level LVL_1 Easy\n room 20x20\n  wave Shooter Melee\n room 20x20\n  wave Melee Shooter*2\n",
     "LVL_1 room 2: 2 of Shooter"},
    {"crowded wave", CrowdedWaves, "level LVL_1 Hard\n room 20x20\n  wave Melee*6\n  wave Melee*4 Leaper*3\n",
     "LVL_1 room 1: 7 in a wave"},
    {"fire from afar", CrowdedWaves,
     "level LVL_1 Easy\n room 20x20\n  wave Ranged Melee*4 IceMage\n  wave ToxicThrower RunnerSpider Laser\n",
     "LVL_1 room 1: 3 firing from afar"},
    {"four waves", LongRooms,
     "level LVL_1 Hard\n room 20x20\n  wave Melee\n  wave Melee\n  wave Melee\n  wave Melee\n", "LVL_1 room 1: 4 waves"},
    {"two long rooms", LongRooms,
     "level LVL_1 Hard\n room 20x20\n  wave Melee\n  wave Melee\n  wave Melee\n room 20x20\n  wave Melee\n"
     "  wave Melee\n  wave Melee\n",
     "LVL_1: 2 rooms of three waves"},
    {"soldier under crossfire", SoldiersUnderCrossfire,
     "level LVL_1 Normal\n room 20x20\n  guard 4\n  wave Ranged\nlevel LVL_2 Hard\n room 20x20\n  patrol 3\n"
     "  wave Melee Leaper\n room 20x20\n  guard 4\n  wave Turret Melee\n  wave Shooter\n",
     "LVL_2 room 2"},
    {"new kinds", KindsBroughtInAtOnce,
     "level LVL_1 Easy\n room 20x20\n  wave Melee UniqueReward\nlevel LVL_2 Easy\n room 20x20\n  wave Ranged Leaper\n"
     "  wave Turret\n",
     "LVL_2 brings 3 kinds"},
    {"new kinds on a Hard row", KindsBroughtInAtOnce,
     "level LVL_1 Easy\n room 20x20\n  wave Melee\nlevel LVL_2 Hard\n room 20x20\n  wave Melee Ranged\n",
     "LVL_2 brings Ranged"},
    {"grade order", GradesOutOfOrder,
     "level LVL_1 Easy\n room 20x20\n  wave Melee*2\nlevel LVL_2 Hard\n room 20x20\n  wave Melee*3\n"
     "level LVL_3 Normal\n room 20x20\n  wave Melee*4\n",
     "Hard rows from LVL_1 no denser than Normal"},
    {"hoist rows", HoistRowsAsNamed, "level LVL_1 Easy\n room 20x20\n  wave Melee\nlevel LVL_2_Ed Hard\n room 20x20\n"
                                     "  wave Melee\n",
     "LVL_2_Ed"},
};

void PrintTo(const Check& check, std::ostream* os) {
    *os << check.name;
}

class LevelGradingTest : public ::testing::TestWithParam<Check> {};

TEST_P(LevelGradingTest, TheTableKeepsItAndABrokenTableIsCaught) {
    const auto& check = GetParam();
    const auto faults = check.faults(Table());
    EXPECT_TRUE(faults.empty()) << check.name << ": " << (faults.empty() ? "" : faults.front()) << " and "
                                << (faults.empty() ? 0 : faults.size() - 1) << " more";
    const auto broken = check.faults(Rows(check.broken));
    ASSERT_FALSE(broken.empty()) << check.name;
    EXPECT_EQ(broken.front(), check.fault) << check.name;
}

INSTANTIATE_TEST_SUITE_P(Checks, LevelGradingTest, ::testing::ValuesIn(kChecks),
                         [](const ::testing::TestParamInfo<Check>& param) {
                             std::string name = param.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

// Tokens of one grid type a player who wins every row once has earned by the end of row `through`
// (counted from 1): reward carriers in the waves and the boss rooms' first-win tokens.
int TokensPaid(const std::vector<LevelRow>& rows, const std::string& grid, std::size_t through) {
    int paid = 0;
    for (std::size_t r = 0; r < rows.size() && r < through; ++r)
        for (const auto& room : rows[r].rooms) {
            for (const auto& wave : room.waves)
                for (const auto& [kind, count] : wave.enemies)
                    for (const auto& [type, tokens] : Rewards(kind))
                        if (type == grid) paid += tokens * count;
            for (const auto& list : room.tokens)
                if (list.starts_with(grid + ":")) paid += std::stoi(list.substr(grid.size() + 1));
        }
    return paid;
}

// A grid's price in tokens: what opens it (none for the grid that is open from the start) and its
// upgrades, from the lobby's grid data.
int GridPrice(const std::string& grid, bool withUnlock) {
    std::ifstream in(fs::path(GORVANE_TEST_DATA_DIR) / "resources" / "Merge" / "Grids.json");
    const auto j = nlohmann::json::parse(in);
    for (const auto& child : j.value("children", nlohmann::json::array()))
        for (const auto& o : child.value("overrides", nlohmann::json::array()))
            if (o.value("type", "") == "Gorvane::Merge::MergeGrid" && o["fields"].value("_type", "") == grid) {
                int price = withUnlock ? o["fields"].value("_unlockGridCost", 0) : 0;
                for (const auto& cost : o["fields"].value("_upgradeCosts", nlohmann::json::array()))
                    price += cost.get<int>();
                return price;
            }
    ADD_FAILURE() << "no grid " << grid;
    return 0;
}

TEST(LevelTokensTest, TheEarlyLevelsPayTheFirstGridsUpgradesAndTheSecondGridFollows) {
    const auto table = Table();
    const int monster = GridPrice("Monster", false);
    ASSERT_GT(monster, 0);
    EXPECT_GE(TokensPaid(table, "Monster", 12), monster) << "the first grid's upgrades within the first levels";
    EXPECT_GE(TokensPaid(table, "Monster", 4), GridPrice("Monster", false) / 6) << "its first upgrade early";
    const int mechanical = GridPrice("Mechanical", true);
    EXPECT_GE(TokensPaid(table, "Mechanical", 30), mechanical) << "the second grid opened and upgraded";
    EXPECT_GT(TokensPaid(table, "Mechanical", 9), 0) << "the second grid is in sight soon after";
    EXPECT_GE(TokensPaid(table, "Plants", table.size()), GridPrice("Plants", true)) << "the third within the first pass";
    EXPECT_GT(TokensPaid(table, "Necromancy", table.size()), GridPrice("Necromancy", true) / 2)
        << "the last one half-way, the rest from replays";
}

TEST(LevelTokensTest, CarriersAndBossRoomsAreCountedWithTheirNumbers) {
    const auto rows = Rows("level LVL_1 Easy\n room 20x20\n  wave MonsterReward*2 Melee\n"
                           "level LVL_2_Boss Boss\n room 20x20\n  wave Melee\n"
                           " boss 24x26 items Monster:Spider tokens Monster:7 replayitems Monster:Hander"
                           " replaytokens Monster:2\n  wave Boss\n");
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_FALSE(Rewards("MonsterReward").empty()) << "the carrier's reward is read from its template";
    EXPECT_EQ(TokensPaid(rows, "Monster", 1), 2 * Rewards("MonsterReward").front().second);
    EXPECT_EQ(TokensPaid(rows, "Monster", 2), 2 * Rewards("MonsterReward").front().second + 7)
        << "a replay's tokens are not a first win's";
    EXPECT_EQ(TokensPaid(rows, "Plants", 2), 0);
}

}  // namespace
