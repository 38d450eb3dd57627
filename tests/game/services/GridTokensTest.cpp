/*
 * Exercises the per-grid token balances: adding, spending, holding a level's tokens back until
 * they are committed, and storing each balance under "Token" plus the grid's name. GridTokensTest
 * uses the component that comes with the economy, already initialised when a test starts.
 * GridTokensDataTest instantiates one from JSON written for the test and calls Init itself, so
 * stored values can be put in place first.
 */
#include "game/services/GridTokens.h"

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/storage/FileSystem.h"

#include "engine/platform/DebugPanel.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/game/services/EconomyFixture.h"

namespace {

using engine::PlayerPrefs;
using Gorvane::Merge::GridType;
using Gorvane::Unit::Characters::UniqueReward;

class GridTokensTest : public gorvane::testing::EconomyTest {
protected:
    // Looks the component up on each call, so it stays right after Restart has replaced the
    // economy.
    Gorvane::GridTokens& tokens() { return *eco().GridTokens(); }
};

TEST_F(GridTokensTest, FreshInstallReadsZeroForEveryListedGrid) {
    for (GridType type : Gorvane::Merge::kGridTypeAll) {
        EXPECT_EQ(tokens().GetBalance(type), 0);
        EXPECT_TRUE(PlayerPrefs::HasKey("Token" + Gorvane::Merge::GridTypeName(type)));
    }
    EXPECT_TRUE(PlayerPrefs::HasKey("TokenNecromancy"));
}

// A spend is all or nothing: 6 out of 5 is refused and leaves the 5, with no partial payment.
TEST_F(GridTokensTest, SpendsOnlyWhatTheBalanceCovers) {
    struct Row {
        int balance;
        int spend;
        bool spent;
        int left;
    };
    for (const Row& r : {Row{5, 5, true, 0}, Row{5, 6, false, 5}, Row{0, 1, false, 0}, Row{7, 3, true, 4}}) {
        // Spends whatever the row before left, so AddToken starts from 0 and the balance equals
        // the row's.
        tokens().SpendTokens(GridType::Mechanical, tokens().GetBalance(GridType::Mechanical));
        tokens().AddToken(GridType::Mechanical, r.balance);
        EXPECT_EQ(tokens().SpendTokens(GridType::Mechanical, r.spend), r.spent)
            << r.balance << "-" << r.spend;
        EXPECT_EQ(tokens().GetBalance(GridType::Mechanical), r.left);
        EXPECT_EQ(PlayerPrefs::GetInt("TokenMechanical"), r.left);
    }
}

TEST_F(GridTokensTest, TokensOfAWinAreBankedWhenTheWinScreenIsLeft) {
    tokens().AddTempTokens({UniqueReward{GridType::Plants, 2}});
    tokens().AddTempTokens({UniqueReward{GridType::Plants, 3}, UniqueReward{GridType::Monster, 1}});
    EXPECT_EQ(tokens().GetBalance(GridType::Plants), 0) << "temporary until committed";
    EXPECT_EQ(PlayerPrefs::GetInt("TokenPlants"), 0);
    tokens().AddTempToTokens();
    // Batches for the same grid add up: 2 + 3 = 5. The commit also empties the temporary list, so
    // a repeated commit has nothing to add.
    EXPECT_EQ(tokens().GetBalance(GridType::Plants), 5);
    EXPECT_EQ(tokens().GetBalance(GridType::Monster), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("TokenPlants"), 5);
    EXPECT_TRUE(tokens().GetTempTokens().empty());
}

TEST_F(GridTokensTest, ALostLevelThenAWonReplayCommitsOnlyTheReplay) {
    tokens().AddTempTokens({UniqueReward{GridType::Necromancy, 4}});
    tokens().ClearTempReward();  // the level is lost
    tokens().AddTempTokens({UniqueReward{GridType::Necromancy, 1}});
    tokens().AddTempToTokens();
    // Without the clear the commit would bring 4 + 1 = 5.
    EXPECT_EQ(tokens().GetBalance(GridType::Necromancy), 1);
}

TEST_F(GridTokensTest, AnUnlistedGridGetsABalanceWhenTokensAreAdded) {
    // A value outside the named grids. Reading it gives 0 and spending is refused; the first
    // AddToken makes the balance, stored under the number in place of a name.
    const auto unlisted = static_cast<GridType>(7);
    EXPECT_EQ(tokens().GetBalance(unlisted), 0);
    EXPECT_FALSE(tokens().SpendTokens(unlisted, 1));
    tokens().AddToken(unlisted, 3);
    EXPECT_EQ(tokens().GetBalance(unlisted), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Token7"), 3);
}

TEST_F(GridTokensTest, StoredBalancesAreReadOnceAtInit) {
    tokens().AddToken(GridType::Monster, 9);
    Restart();
    EXPECT_EQ(tokens().GetBalance(GridType::Monster), 9);
    PlayerPrefs::SetInt("TokenMonster", 1);  // a later write to storage does not reach the balance
    // A repeated Init keeps the 9 in memory and does not take up the 1 written to storage.
    tokens().Init();
    EXPECT_EQ(tokens().GetBalance(GridType::Monster), 9);
}

TEST_F(GridTokensTest, DebugOptionsAddAndSpendTheChosenGrid) {
    auto& panel = engine::DebugPanel::Instance();
    ASSERT_TRUE(panel.SetValue("Economy/Tokens", "TokensType", "2"));
    ASSERT_TRUE(panel.SetValue("Economy/Tokens", "Tokens Value", "4"));
    ASSERT_TRUE(panel.Invoke("Economy/Tokens", "Add Tokens"));
    ASSERT_TRUE(panel.Invoke("Economy/Tokens", "Add Tokens"));
    ASSERT_TRUE(panel.Invoke("Economy/Tokens", "Spend Tokens"));
    // The value "2" selects Plants, and two additions less one spend of 4 leave 4 + 4 - 4 = 4.
    EXPECT_EQ(tokens().GetBalance(GridType::Plants), 4);
}

// Grid tokens set up by editor data of their own, in a data folder made for the test.
class GridTokensDataTest : public engine::testing::EngineTest {
protected:
    // Written in the constructor so that the files exist before EngineTest::SetUp runs.
    GridTokensDataTest() {
        std::filesystem::create_directories(_data.path() / "resources" / "Probe");
        engine::File::WriteAllText(_data.path() / "build.json", R"({"scenes": []})");
        engine::File::WriteAllText(_data.path() / "resources" / "Probe" / "Tokens.json", R"({
            "name": "Tokens",
            "components": [{"type": "Gorvane::GridTokens", "fields": {
                "_tokensType": ["Plants", "Monster", "Plants"], "_showConsoleTokensInfo": true}}]})");
    }
    void SetUp() override {
        EngineTest::SetUp();
        // The component type named in the JSON has to be registered before the prefab is loaded.
        Gorvane::RegisterServicesTypes();
    }
    std::filesystem::path DataDir() const override { return _data.path(); }

    engine::testing::TempDir _data;
};

// A grid listed twice is a data fault: one warning, one balance. The console listing logs each balance.
TEST_F(GridTokensDataTest, SceneValuesDecideTheGridsAndTheConsoleListing) {
    // Must be stored before Init, which is when the balance is read.
    PlayerPrefs::SetInt("TokenPlants", 3);
    auto prefab = engine::Resources::Load<engine::GameObject>("Probe/Tokens");
    ASSERT_TRUE(prefab);
    auto listed = engine::Instantiate(prefab)->GetComponent<Gorvane::GridTokens>();
    ASSERT_TRUE(listed);
    // Drops messages from loading, so the counts below belong to Init alone.
    _log.Clear();
    listed->Init();
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 1);
    // The listing is logged at error level, one line for each of the two distinct grids.
    EXPECT_EQ(_log.Count(engine::LogType::Error), 2);
    EXPECT_TRUE(_log.Contains("Monster: 0"));
    EXPECT_TRUE(_log.Contains("Plants: 3"));
    EXPECT_FALSE(PlayerPrefs::HasKey("TokenMechanical"));
    listed->SpendTokens(GridType::Plants, 1);
    // A spend logs the new balance too: 3 - 1 = 2.
    EXPECT_TRUE(_log.Contains("Plants: 2"));
}

}  // namespace
