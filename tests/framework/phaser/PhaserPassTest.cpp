// The play order: remote selections, the pool across passes and the saved progress.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Tessik.h"
#include "framework/phaser/PhaserObj.h"
#include "framework/playerdata/ProfManager.h"
#include "framework/playerdata/UserDataSaved.h"
#include "tests/framework/phaser/PhaserFixture.h"

namespace phasertest {
namespace {

using HyperFramework::PlayerData::ProfManager;

// Row number (counting from 1) of a level template path.
int RowOf(const std::string& link) {
    const auto at = link.find("LVL_");
    return at == std::string::npos ? -1 : std::stoi(link.substr(at + 4));
}

std::vector<int> Rows(int from, int to) {
    std::vector<int> r(static_cast<std::size_t>(to - from + 1));
    std::iota(r.begin(), r.end(), from);
    return r;
}

std::vector<int> Concat(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct PassCase {
    const char* name;
    std::string levelsIndex;
    std::vector<int> rows;          // the rows played, in order, from the first launch
    std::size_t poolAtEnd;          // pool size once they were played
    const char* problem = nullptr;  // the one line a bad selection gives
};

class PhaserPassTable : public PhaserFixture, public ::testing::WithParamInterface<PassCase> {};

TEST_P(PhaserPassTable, PlaysTheRowsInOrderAndCountsEveryLevel) {
    const PassCase& c = GetParam();
    SetLevelsIndex(c.levelsIndex);
    Boot();
    std::vector<int> played{RowOf(LobbyLevel())};
    while (played.size() < c.rows.size()) {
        PassLevel();
        if (HasFatalFailure()) return;
        played.push_back(RowOf(LobbyLevel()));
    }
    EXPECT_EQ(played, c.rows);
    EXPECT_EQ(LobbyPassCount(), static_cast<int>(c.rows.size()));
    EXPECT_EQ(ProfManager::Instance().DataGameProgress.MechanicPassCount, static_cast<int>(c.rows.size()));
    EXPECT_EQ(phaser()->pool().size(), c.poolAtEnd);
    if (c.problem) {
        EXPECT_TRUE(_log.Contains(c.problem)) << c.problem;
        EXPECT_EQ(_log.Problems(), 1);
    } else {
        EXPECT_EQ(_log.Problems(), 0);
    }
}

// Shuffle off: after row 61 the one-time rows are gone and rows 20..61 come round in list order.
const PassCase kPassCases[] = {
    {"FullListThenReusableRowsInCyclicOrder", R"({"Indexes":[]})",
     Concat({Rows(1, 61), Rows(20, 61), Rows(20, 61), Rows(20, 25)}), 42},
    {"ReusableSelectionCycles", R"({"Indexes":[19,20,21]})",
     Concat({Rows(20, 22), Rows(20, 22), Rows(20, 21)}), 3},
    {"RepeatedIndexesGiveRepeatedRows", R"({"Indexes":[30,30,31]})", {31, 31, 32, 31, 31, 32, 31}, 3},
    // Row 1 is dropped after the pass and row 61 is the only one left: it is replayed.
    {"OneScenarioLeftIsReplayed", R"({"Indexes":[60,61,0]})", {61, 1, 61, 61, 61}, 1},
    {"MalformedLevelsIndexKeepsAllRows", "not json", Rows(1, 3), 61,
     "PHASER: levels_index is not a record with an Indexes array"},
    {"IndexesThatAreNotAnArrayKeepAllRows", R"({"Indexes":"5"})", Rows(1, 2), 61,
     "PHASER: levels_index is not a record with an Indexes array"},
    {"SelectionOfNothingKeepsAllRows", R"({"Indexes":[70,-1]})", Rows(1, 2), 61,
     "PHASER: levels_index selects no row of the 61; every level row is kept"},
};

INSTANTIATE_TEST_SUITE_P(Selections, PhaserPassTable, ::testing::ValuesIn(kPassCases),
                         [](const ::testing::TestParamInfo<PassCase>& p) {
                             return std::string(p.param.name);
                         });

using PhaserPassTest = PhaserFixture;

TEST_F(PhaserPassTest, TheFirstPassEndSavesTheNewOrder) {
    SetLevelsIndex(R"({"Indexes":[0,19,20]})");  // rows 1, 20, 21
    Boot();
    PassLevel();
    PassLevel();
    ASSERT_EQ(LobbyLevel(), "Levels/Mix_Geometries/LVL_21");
    PassLevel();
    // Row 1 dropped; the last played (row 21, now scenario 1) leads and is not repeated at once.
    EXPECT_EQ(phaser()->pool(), (std::vector<int>{1, 0}));
    EXPECT_EQ(LobbyLevel(), "Levels/Mix_Geometries/LVL_20");
    ProfManager::Instance().Initialize();
    EXPECT_TRUE(ProfManager::Instance().DataGameProgress.ScenarioRandomizer);
    EXPECT_EQ(ProfManager::Instance().DataGameProgress.IndexOfCurrectMechanicPlayed, 0);
}

// The pass end used to read past the pool when the one-time rows were all there was.
TEST_F(PhaserPassTest, APassEndWithNoReusableRowStaysOnTheLoadingScreen) {
    SetLevelsIndex(R"({"Indexes":[5,70,5]})");  // row 6 twice; 70 is skipped
    Boot();
    ASSERT_EQ(phaser()->levels().size(), 2u);
    EXPECT_EQ(LobbyLevel(), "Levels/Mix_Geometries/LVL_6");
    PassLevel();
    EXPECT_EQ(LobbyLevel(), "Levels/Mix_Geometries/LVL_6");
    Settle();
    const int before = LobbyInits();
    Lobby()->EndScene();
    Step(120);
    EXPECT_EQ(LobbyInits(), before);
    EXPECT_TRUE(_log.Contains(
        "PHASER: no reusable level is left after the first pass; the game stays on the loading screen"));
    EXPECT_TRUE(phaser()->pool().empty());
    EXPECT_EQ(ProfManager::Instance().DataGameProgress.MechanicPassCount, 3);
}

TEST_F(PhaserPassTest, ShuffledPassesPlayEveryOtherRowOnceInANewOrder) {
    SetLevelsIndex(R"({"Indexes":[19,20,21,22,23,24,25,26,27,28]})");  // rows 20..29, all reusable
    Boot();
    phaser()->SetRandomizerOn(true);
    std::vector<int> played{RowOf(LobbyLevel())};
    for (int i = 0; i < 9 + 9 * 3; ++i) {
        PassLevel();
        ASSERT_FALSE(HasFatalFailure());
        played.push_back(RowOf(LobbyLevel()));
    }
    EXPECT_EQ(std::vector<int>(played.begin(), played.begin() + 10), Rows(20, 29));  // first pass: list order
    std::vector<std::vector<int>> passes;
    int previousLast = played[9];
    bool anyOutOfOrder = false;
    for (std::size_t start = 10; start + 9 <= played.size(); start += 9) {
        std::vector<int> pass(played.begin() + static_cast<long>(start),
                              played.begin() + static_cast<long>(start + 9));
        std::set<int> distinct(pass.begin(), pass.end());
        EXPECT_EQ(distinct.size(), 9u);
        EXPECT_FALSE(distinct.contains(previousLast))
            << "the last level of a pass is not played again at once";
        anyOutOfOrder = anyOutOfOrder || !std::is_sorted(pass.begin(), pass.end());
        previousLast = pass.back();
    }
    EXPECT_TRUE(anyOutOfOrder);
    EXPECT_EQ(LobbyPassCount(), 37);
}

class PhaserSavedProgressTest : public PhaserFixture {
protected:
    void SaveProfile(bool firstPassDone, int index, int passCount) {
        auto& prof = ProfManager::Instance();
        prof.Initialize();
        prof.DataGameProgress.ScenarioRandomizer = firstPassDone;
        prof.DataGameProgress.IndexOfCurrectMechanicPlayed = index;
        prof.DataGameProgress.MechanicPassCount = passCount;
        ASSERT_TRUE(prof.Save());
        _log.Clear();
    }
    int OutOfRangeReports() const {
        const auto& events = Tessik::trackedEvents();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [](const TessikEvent& e) {
            return e.name == "trackEvent" &&
                   e.args.find("ERROR: PHASER - index is out of range") != std::string::npos;
        }));
    }
};

TEST_F(PhaserSavedProgressTest, LaunchingByPoolPositionClampsPositionsOutsideThePool) {
    Boot();
    const std::pair<int, const char*> launches[] = {{4, "Levels/Mix_Geometries/LVL_5"},
                                                    {99, "Levels/Mix_Geometries/LVL_61_Boss"},
                                                    {-3, "Levels/Mix_Geometries/LVL_1"}};
    for (const auto& [position, row] : launches) {
        Settle();
        const int before = LobbyInits();
        phaser()->LaunchPhaseByIndex(position);
        ASSERT_TRUE(StepUntil([&] { return LobbyInits() > before; }));
        EXPECT_EQ(LobbyLevel(), row) << position;
    }
    EXPECT_EQ(OutOfRangeReports(), 2);
    EXPECT_EQ(LobbyPassCount(), 1);  // choosing a level counts nothing
}

TEST_F(PhaserSavedProgressTest, TheSavedLevelIsLaunchedWithItsPassCount) {
    SaveProfile(false, 7, 8);
    Boot();
    EXPECT_EQ(LobbyLevel(), "Levels/Mix_Geometries/LVL_8_Boss");
    EXPECT_EQ(LobbyPassCount(), 8);
    EXPECT_EQ(phaser()->currIndex(), 7);
}

TEST_F(PhaserSavedProgressTest, AfterTheFirstPassARestartDropsTheOneTimeRows) {
    SaveProfile(true, 10, 70);
    Boot();
    EXPECT_EQ(phaser()->pool().size(), 42u);
    EXPECT_EQ(LobbyLevel(), "Levels/Mix_Geometries/LVL_30");
    EXPECT_EQ(OutOfRangeReports(), 0);
}

TEST_F(PhaserSavedProgressTest, ASavedIndexPastTheReusableRowsIsClampedAndReported) {
    SaveProfile(true, 50, 90);
    Boot();
    EXPECT_EQ(phaser()->currIndex(), 41);
    EXPECT_EQ(LobbyLevel(), "Levels/Mix_Geometries/LVL_61_Boss");
    EXPECT_EQ(OutOfRangeReports(), 1);
    EXPECT_EQ(LobbyPassCount(), 90);  // progress is kept
}

// A remote list shorter than the saved position restarts the list but keeps what the player owns.
TEST_F(PhaserSavedProgressTest, ASavedIndexPastTheListRestartsTheListAndKeepsTheProfile) {
    SetLevelsIndex(R"({"Indexes":[19,20,21]})");
    SaveProfile(false, 3, 12);
    auto& prof = ProfManager::Instance();
    prof.DataGameProgress.SavedData[UserDataSaved::AvailableEggs] = {std::any(1)};
    ASSERT_TRUE(prof.Save());
    _log.Clear();
    Boot();
    EXPECT_EQ(LobbyLevel(), "Levels/Mix_Geometries/LVL_20");
    EXPECT_EQ(LobbyPassCount(), 12);
    EXPECT_EQ(prof.DataGameProgress.SavedData.at(UserDataSaved::AvailableEggs).size(), 1u);
    EXPECT_TRUE(_log.Contains(
        "PHASER: the saved level 3 is not in the list of 3; play starts again at the first level"));
}

// Only a missing profile starts from nothing: a record whose bucket map is empty keeps its level and
// pass count, and gets every bucket, empty.
TEST_F(PhaserSavedProgressTest, ARecordWithoutBucketsKeepsItsProgress) {
    SaveProfile(false, 5, 40);
    auto& prof = ProfManager::Instance();
    prof.DataGameProgress.SavedData.clear();
    ASSERT_TRUE(prof.Save());
    _log.Clear();
    Boot();
    EXPECT_EQ(LobbyLevel(), "Levels/Mix_Geometries/LVL_6");
    EXPECT_EQ(LobbyPassCount(), 40);
    EXPECT_EQ(prof.DataGameProgress.SavedData.size(), 11u);
    EXPECT_EQ(_log.Problems(), 0);
}

// Counters at the limit of their type: the saved position past the list restarts the list, and the pass
// count stays at its largest value when a level is passed instead of wrapping.
TEST_F(PhaserSavedProgressTest, CountersAtTheirLimitsNeverOverflow) {
    constexpr int kMax = std::numeric_limits<std::int32_t>::max();
    SaveProfile(false, kMax, kMax);
    Boot();
    EXPECT_EQ(LobbyLevel(), "Levels/Mix_Geometries/LVL_1");
    EXPECT_EQ(LobbyPassCount(), kMax);
    PassLevel();
    EXPECT_EQ(LobbyLevel(), "Levels/Mix_Geometries/LVL_2");
    EXPECT_EQ(LobbyPassCount(), kMax);
    EXPECT_EQ(ProfManager::Instance().DataGameProgress.MechanicPassCount, kMax);
}

// A remote selection longer than the bound plays the first kMaxLevels entries only, said once.
TEST_F(PhaserPassTest, AHugeLevelsIndexIsCappedAtTheBound) {
    std::string indexes = R"({"Indexes":[)";
    for (int i = 0; i < 100'000; ++i)
        indexes += i == 0 ? "20" : ",20";
    indexes += "]}";
    SetLevelsIndex(indexes);
    Boot();
    EXPECT_EQ(phaser()->scenarioCount(), static_cast<int>(HyperFramework::Phaser::PhaserObj::kMaxLevels));
    EXPECT_EQ(LobbyLevel(), "Levels/Mix_Geometries/LVL_21");
    EXPECT_TRUE(_log.Contains("PHASER: levels_index selects 100000 levels; only the first 1000 are played"));
    EXPECT_EQ(_log.Problems(), 1);
}

}  // namespace
}  // namespace phasertest
