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

// Parses the shipped table afresh on each call, so tests share no rows. The check on the error is
// an EXPECT because gtest's ASSERT macros return without a value and do not compile in a function
// that returns one. A parse error is therefore recorded as a failure while the caller goes on with
// whatever rows came back.
std::vector<LevelRow> Table() {
    std::string error;
    auto rows = datagen::LevelRows(datagen::LevelTableText(), error);
    EXPECT_EQ(error, "");
    return rows;
}

// Sums the counts over all waves of all rooms, not the number of distinct kinds. A kind written
// without a count adds one, so "wave Melee*2 Ranged" gives 3.
int Enemies(const LevelRow& row) {
    int n = 0;
    for (const auto& room : row.rooms)
        for (const auto& wave : room.waves)
            for (const auto& [kind, count] : wave.enemies)
                n += count;
    return n;
}

// Turns the game's enum into the word that the table uses for the same grade, so the two can be
// compared as text. A value outside the four cases falls through to "?", which shows up as a
// mismatch in the comparing test.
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
    // Fatal on purpose of the loop below, which uses one index for both lists; with unequal sizes
    // it could read past the end of the table.
    ASSERT_EQ(table.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Rows are matched by position, not looked up by name, so two swapped rows fail even when
        // both lists hold the same levels.
        EXPECT_EQ("Levels/Mix_Geometries/" + table[i].name, list[i].LevelLink);
        EXPECT_EQ(table[i].difficulty, Grade(list[i].DifficultyType)) << table[i].name;
        // LevelLink carries no extension, so ".json" is added to get the template's path under
        // resources.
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
        // Each flagged room adds 1 to the sum, so a boss row must have exactly one and any other
        // row none.
        EXPECT_EQ(bossRooms, bossRow ? 1 : 0) << row.name;
        if (!bossRow) continue;
        // The parser refuses a level without rooms, so a row that came through it has a last room
        // to take.
        const auto& last = row.rooms.back();
        EXPECT_TRUE(last.boss) << row.name;
        // Both lists must be filled: the check fails as soon as either the items or the replay
        // items are empty.
        EXPECT_FALSE(last.items.empty() || last.replayItems.empty()) << row.name;
        EXPECT_FALSE(last.tokens.empty()) << row.name;
        bool boss = false;
        // Matches on the end of the kind's name, so "Boss" itself counts and so does any longer
        // name with that ending. One such enemy in any wave of the last room is enough.
        for (const auto& wave : last.waves)
            for (const auto& [kind, count] : wave.enemies)
                boss = boss || kind.ends_with("Boss");
        EXPECT_TRUE(boss) << row.name;
    }
}

// Easy rows are gentler than Normal ones, Hard ones are the densest, and each grade grows along the table.
TEST(LevelRowsTest, TheGradesGrowDenserAndTheTableHarderAsItGoesOn) {
    // The vectors keep table order within each grade. The comparison of halves further down
    // depends on this, since a lower index must mean an earlier level.
    std::map<std::string, std::vector<int>> byGrade;
    for (const auto& row : Table())
        byGrade[row.difficulty].push_back(Enemies(row));
    // Averages the half-open range from..to. The range must not be empty: 0.0 / 0 gives NaN, and
    // any ordered comparison with NaN is false, so the expectation using it would fail.
    auto mean = [](const std::vector<int>& v, std::size_t from, std::size_t to) {
        double sum = 0;
        for (std::size_t i = from; i < to; ++i)
            sum += v[i];
        return sum / static_cast<double>(to - from);
    };
    // operator[] adds an empty vector for a grade that has no rows, which the ASSERT below then
    // catches. The references stay valid because inserting into a std::map does not move its other
    // elements.
    const auto& easy = byGrade["Easy"];
    const auto& normal = byGrade["Normal"];
    const auto& hard = byGrade["Hard"];
    ASSERT_FALSE(easy.empty() || normal.empty() || hard.empty());
    EXPECT_LT(mean(easy, 0, easy.size()), mean(normal, 0, normal.size()));
    EXPECT_LT(mean(normal, 0, normal.size()), mean(hard, 0, hard.size()));
    for (const auto* grade : {&easy, &normal, &hard}) {
        // With an odd number of rows the later half gets the extra one: 5 rows are compared as the
        // first 2 against the last 3. A grade needs at least two rows, since with one the first
        // half is empty and has no mean. Equal means pass.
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
    // All files are loaded before any is judged, because deciding on one template may need its
    // base and the scan for brought enemies needs every file.
    std::map<std::string, nlohmann::json> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files[entry.path().stem().string()] = nlohmann::json::parse(std::ifstream(entry.path()));
    // Looks for the Enemy component in the template itself, then follows its "template" link
    // upwards until one has it or the chain leaves the folder. "Enemies/Melee" is cut by the 8
    // characters of "Enemies/" to the key "Melee". It is a std::function so that the lambda can
    // call itself by name. The chain of bases must not loop, as nothing here stops a cycle.
    std::function<bool(const std::string&)> isEnemy = [&](const std::string& name) {
        const auto it = files.find(name);
        if (it == files.end()) return false;
        for (const auto& c : it->second.value("components", nlohmann::json::array()))
            if (c.value("type", "") == "Gorvane::Unit::Characters::Enemy") return true;
        const std::string base = it->second.value("template", "");
        return base.starts_with("Enemies/") && isEnemy(base.substr(8));
    };
    std::set<std::string> brought;
    // Walks the whole JSON tree and collects each string that starts with "Enemies/", at any
    // depth. Values under a "template" key are passed over: they name what a template is built
    // from, not an enemy it brings. Without that exception, a kind that another one derives from
    // would be dropped from the result.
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
    // This pass must finish before the filter below, since a file read late can name an enemy read
    // early.
    for (const auto& [name, j] : files)
        scan(j);
    std::set<std::string> kinds;
    for (const auto& [name, j] : files)
        if (isEnemy(name) && !brought.count(name) && !name.ends_with("Base") && name != "Base") kinds.insert(name);
    return kinds;
}

TEST(LevelRowsTest, EveryEnemyKindIsFoughtInSomeLevel) {
    // Only the kind names matter here, so the set drops repeats and the counts are ignored.
    std::set<std::string> used;
    for (const auto& row : Table())
        for (const auto& room : row.rooms)
            for (const auto& wave : room.waves)
                for (const auto& [kind, count] : wave.enemies)
                    used.insert(kind);
    const auto kinds = EnemyKinds();
    // If the folder scan found nothing, the loop below would pass without checking anything. Two
    // known kinds show that the scan works.
    EXPECT_TRUE(kinds.count("Melee") && kinds.count("Boss")) << "the kinds are found";
    for (const auto& kind : kinds)
        EXPECT_TRUE(used.count(kind)) << kind << " is in no wave of the level table";
}

// Person and hazard kinds: the templates under People/ and Hazards/ that carry an eatable person, a trap
// or a damaging obstacle (the bullets, detector and models they are made of are not kinds).
std::set<std::string> PlacedKinds() {
    // Built from the files on disk, while datagen::PlacedKinds maps the table's words to
    // templates; the test below holds the two against each other. Entries have the form
    // "People/Doctor", the same as the templ of a placed row, so they compare directly.
    std::set<std::string> kinds;
    for (const char* folder : {"People", "Hazards"})
        for (const auto& entry : fs::directory_iterator(fs::path(GORVANE_TEST_DATA_DIR) / "resources" / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            const auto j = nlohmann::json::parse(std::ifstream(entry.path()));
            // Only the components written in the file itself are looked at; unlike the search for
            // enemy kinds, this one does not follow base templates. A file without components
            // yields no kind, and a component without a type reads as an empty string and matches
            // nothing.
            for (const auto& c : j.value("components", nlohmann::json::array())) {
                const std::string type = c.value("type", "");
                if (type == "Gorvane::Unit::Characters::Doctor" || type == "Gorvane::Unit::Characters::Swat" ||
                    type.starts_with("Gorvane::Level::Trap::") || type.starts_with("Gorvane::Level::Obstacles::"))
                    kinds.insert(std::string(folder) + "/" + entry.path().stem().string());
            }
        }
    return kinds;
}

// Adds up how many are placed, not how many points they walk or look at: "patrol 3" adds 1,
// "firepipe 2" adds 2.
int Placed(const LevelRow& row) {
    int n = 0;
    for (const auto& room : row.rooms)
        for (const auto& p : room.placed)
            n += p.count;
    return n;
}

TEST(LevelRowsTest, EveryPersonSoldierTrapAndObstacleKindStandsInSomeLevel) {
    std::set<std::string> used;
    for (const auto& row : Table())
        for (const auto& room : row.rooms)
            for (const auto& p : room.placed)
                used.insert(p.templ);
    const auto kinds = PlacedKinds();
    // Guards against an empty or half-read folder, with one doctor, one soldier and one hazard
    // that must turn up.
    EXPECT_TRUE(kinds.count("People/Doctor") && kinds.count("People/PatrolSwat") && kinds.count("Hazards/Spike"))
        << "the kinds are found";
    for (const auto& kind : kinds)
        EXPECT_TRUE(used.count(kind)) << kind << " stands in no room of the level table";
    // Every word of the table places a template there is.
    for (const auto& [word, templ] : datagen::PlacedKinds())
        EXPECT_TRUE(kinds.count(templ)) << word << " places " << templ << ", which is no kind";
}

// The first levels hold only doctors; traps come a few levels in, and the soldiers and obstacles grow
// with the grade and along the table.
TEST(LevelRowsTest, PeopleComeFirstThenTrapsThenSoldiersAndObstaclesGrowingWithTheGrade) {
    const auto table = Table();
    // Makes the fixed indexes below valid, as the first four rows are read directly.
    ASSERT_GE(table.size(), 10u);
    for (std::size_t i = 0; i < 4; ++i)
        for (const auto& room : table[i].rooms)
            for (const auto& p : room.placed)
                EXPECT_EQ(p.templ, "People/Doctor") << table[i].name;
    bool doctorFirst = false;
    // The loop above also passes when nothing is placed at all, so the first room of the first
    // level is checked for a doctor separately.
    for (const auto& p : table[0].rooms.front().placed)
        doctorFirst = doctorFirst || p.templ == "People/Doctor";
    EXPECT_TRUE(doctorFirst) << "the first level has a doctor to eat";

    std::map<std::string, std::vector<int>> byGrade;
    // Hundredths of a placement per room, so that levels with many rooms do not weigh more.
    // Multiplying before the integer division keeps two decimals: 7 placed in 3 rooms gives 233,
    // where dividing first would give 2. Boss rows stay out of the comparison.
    for (const auto& row : table)
        if (row.difficulty != "Boss") byGrade[row.difficulty].push_back(Placed(row) * 100 / static_cast<int>(row.rooms.size()));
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
    EXPECT_LT(mean(easy, 0, easy.size()), mean(normal, 0, normal.size())) << "per room";
    EXPECT_LT(mean(normal, 0, normal.size()), mean(hard, 0, hard.size())) << "per room";
    for (const auto* grade : {&easy, &normal, &hard}) {
        // Split as in the enemy test, with the odd row in the later half, so here too a grade
        // needs two rows or more.
        const std::size_t half = grade->size() / 2;
        EXPECT_LE(mean(*grade, 0, half), mean(*grade, half, grade->size()));
    }
}

// One table text that must be refused, with a piece of the message that must come back. The
// message is searched for that piece, so its remaining wording can change freely.
struct BadTable {
    const char* text;
    const char* fault;  // part of the error
};

class LevelRowsFaultTest : public ::testing::TestWithParam<BadTable> {};

TEST_P(LevelRowsFaultTest, AFaultyTableIsRefusedWithTheLineNamed) {
    std::string error;
    // A refusal has two signs, and both are checked: no rows at all, even when earlier lines were
    // good, and a message that says where.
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
                      BadTable{"doctor 1", "line 1"},                                  // before any room
                      BadTable{"level LVL_1 Easy\ndoctor 1", "line 2"},
                      BadTable{"level LVL_1 Easy\nroom 20x20\ndoctor", "line 3"},        // no count
                      BadTable{"level LVL_1 Easy\nroom 20x20\ndoctor 0", "line 3"},
                      BadTable{"level LVL_1 Easy\nroom 20x20\nlaser -1", "line 3"},
                      BadTable{"level LVL_1 Easy\nroom 20x20\nspike 2x", "line 3"},
                      BadTable{"level LVL_1 Easy\nroom 20x20\nfirepipe 99", "line 3"},   // more than a room holds
                      BadTable{"level LVL_1 Easy\nroom 20x20\nfirepipe 2147483648", "line 3"},
                      BadTable{"level LVL_1 Easy\nroom 20x20\ncylinder 1 2", "line 3"},  // one number
                      BadTable{"level LVL_1 Easy\nroom 20x20\npatrol 1", "line 3"},  // a soldier walks two points
                      BadTable{"level LVL_1 Easy\nroom 20x20\nguard 1", "line 3"},   // and looks two ways
                      BadTable{"level LVL_1 Easy\nroom 20x20\nguard 99", "line 3"},
                      BadTable{"level LVL_1 Easy\nroom 20x20\nsoldier 2", "line 3"},  // no such word
                      BadTable{"level LVL_1 Easy\nroom 20x20", "LVL_1 needs"},  // a room without waves
                      BadTable{"level LVL_1 Easy", "LVL_1 needs"}));            // a level without rooms

// The number after a word has two meanings. For doctors and hazards it is how many stand in the
// room; for patrol and guard it is the number of points of a single soldier, so "patrol 3" gives
// count 1 and points 3.
TEST(LevelRowsTest, PeopleAndHazardsAreReadIntoTheirRoomWithTheirTemplates) {
    std::string error;
    const auto rows = datagen::LevelRows("level LVL_1 Easy\n  room 20x20\n    doctor 2\n    wave Melee\n"
                                         "  room 20x24\n    patrol 3\n    guard 4\n    spiketrap 1\n"
                                         "    cylinder 1\n    firepipe 2\n    laser 1\n    spike 1\n    wave Melee\n",
                                         error);
    ASSERT_EQ(rows.size(), 1u) << error;
    ASSERT_EQ(rows[0].rooms.size(), 2u);
    ASSERT_EQ(rows[0].rooms[0].placed.size(), 1u);
    EXPECT_EQ(rows[0].rooms[0].placed[0].templ, "People/Doctor");
    EXPECT_EQ(rows[0].rooms[0].placed[0].count, 2);
    const auto& second = rows[0].rooms[1].placed;
    // Entries keep the order of the lines in the text, which the indexes below rely on: patrol is
    // 0, guard 1 and firepipe 4.
    ASSERT_EQ(second.size(), 7u);
    EXPECT_EQ(second[0].templ, "People/PatrolSwat");
    EXPECT_EQ(second[0].count, 1);
    EXPECT_EQ(second[0].points, 3);
    EXPECT_EQ(second[1].templ, "People/StaticSwat");
    EXPECT_EQ(second[1].points, 4);
    EXPECT_EQ(second[4].templ, "Hazards/FirePipe");
    EXPECT_EQ(second[4].count, 2);
    // Two doctors in the first room and 8 in the second: two fire pipes and one each of the other
    // six.
    EXPECT_EQ(Placed(rows[0]), 10);
    // Laid out, every one of them stands in the level.
    const std::string text = datagen::LevelText(rows[0], error);
    ASSERT_EQ(error, "");
    // Objects are numbered per kind from 1, so finding "Doctor2" shows that both doctors were laid
    // out. The quotes are part of the search; without them "PatrolSwat1" would also be found
    // inside "PatrolSwat1Path".
    for (const char* name : {"Doctor2", "PatrolSwat1", "PatrolSwat1Path", "StaticSwat1", "SpikeTrap1",
                             "MovingCylinder1", "FirePipe2", "Laser1", "Spike1"})
        EXPECT_NE(text.find(std::string("\"") + name + "\""), std::string::npos) << name;
}

// The rooms of a rising level after its first wait lowered: no one there may walk the navigation mesh.
TEST(LevelRowsTest, NoOneWalksARoomThatRisesLater) {
    struct Case {
        const char* placed;
        const char* error;
    };
    // The first room holds a doctor and a patrol in each case, and the first case must still pass,
    // so the ban covers only the later room. A guard is allowed there because he stands still.
    const Case cases[] = {{"guard 3\n    firepipe 1\n    cylinder 1", ""},
                          {"doctor 1", "LVL_9 room 2: People/Doctor walks the navigation mesh, and the room rises later"},
                          {"patrol 2", "LVL_9 room 2: People/PatrolSwat walks the navigation mesh, and the room rises later"}};
    for (const auto& c : cases) {
        std::string error;
        const auto rows =
            datagen::LevelRows(std::string("level LVL_9 Hard hoist\n  room 20x20\n    doctor 1\n    patrol 2\n"
                                           "    wave Melee\n  room 20x20\n    ") +
                                   c.placed + "\n    wave Melee\n",
                               error);
        // The text itself parses in each case; the refusal comes from LevelText when it lays the
        // level out.
        ASSERT_EQ(rows.size(), 1u) << error;
        const std::string text = datagen::LevelText(rows[0], error);
        EXPECT_EQ(error, c.error) << c.placed;
        // The error is a C string, so its first character is 0 exactly when no error is expected.
        // Text must come back in that case and must be empty in the others.
        EXPECT_EQ(text.empty(), *c.error != 0) << c.placed;
    }
}

// More than the side walls of a room hold is refused, naming the room, and no level is written.
TEST(LevelRowsTest, ARoomTooSmallForItsHazardsIsRefusedNamingIt) {
    struct Case {
        const char* room;
        const char* error;  // empty: it fits
    };
    // Places are shared between kinds: two lasers fit a 16x18 room, but a cylinder beside them
    // leaves no room for the second. For guards the soldiers count, not their directions: one
    // guard looking eight ways fits a 24x24 room, seven guards looking two ways each do not.
    const Case cases[] = {
        {"room 16x18\n    laser 2", ""},                     // one along each wall
        {"room 16x18\n    laser 3", "room 2: no room left for Hazards/Laser"},
        {"room 16x18\n    cylinder 1\n    laser 2", "room 2: no room left for Hazards/Laser"},
        {"room 24x24\n    guard 8", ""},  // one soldier, looking eight ways
        {"room 24x24\n    guard 2\n    guard 2\n    guard 2\n    guard 2\n    guard 2\n    guard 2\n    guard 2",
         "room 2: no room left for People/StaticSwat"},  // soldiers all stand by the far door
        {"room 20x20 health key\n    spiketrap 6\n    firepipe 3", "room 2: no room left for Hazards/FirePipe"},
        {"room 16x18\n    patrol 3\n    patrol 3\n    patrol 3", "room 2: no room left for People/PatrolSwat"},
    };
    for (const auto& c : cases) {
        std::string error;
        // The room under test comes second, after a plain one, so the expected "room 2" also shows
        // that rooms are counted from 1.
        const auto rows = datagen::LevelRows(std::string("level LVL_9 Hard\n  room 20x20\n    wave Melee\n  ") +
                                                 c.room + "\n    wave Melee\n",
                                             error);
        ASSERT_EQ(rows.size(), 1u) << error;
        const std::string text = datagen::LevelText(rows[0], error);
        if (*c.error == 0) {
            EXPECT_EQ(error, "") << c.room;
            EXPECT_FALSE(text.empty()) << c.room;
        } else {
            // The whole message is compared, not a part of it, so the level name, the room number
            // and the template must all be right.
            EXPECT_EQ(error, std::string("LVL_9 ") + c.error) << c.room;
            EXPECT_TRUE(text.empty()) << c.room;
        }
    }
}

// Covers an empty first line, a line that is only a note, and a note behind real words, which must
// not be read as further words of the level.
TEST(LevelRowsTest, CommentsAndBlankLinesAreSkipped) {
    std::string error;
    const auto rows = datagen::LevelRows("\n# a note\nlevel LVL_1 Easy hoist  # why\n  room 20x24 fight\n"
                                         "    wave Melee*2 Ranged\n",
                                         error);
    ASSERT_EQ(rows.size(), 1u) << error;
    // The word hoist stands in the text but nothing there names choice, which must be true all the
    // same.
    EXPECT_TRUE(rows[0].hoist && rows[0].choice);
    ASSERT_EQ(rows[0].rooms.size(), 1u);
    // The second number of "20x24" is the length.
    EXPECT_EQ(rows[0].rooms[0].length, 24);
    EXPECT_TRUE(rows[0].rooms[0].fightTrigger);
    EXPECT_EQ(Enemies(rows[0]), 3);
}

}  // namespace
