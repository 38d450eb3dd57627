// The bot plays the game from a fresh profile the way a player would, and stops where a player could
// not go on.
#include <filesystem>

#include "engine/core/Objects.h"
#include "game/lobby/ItemsPool.h"
#include "game/lobby/MergeGridStateManager.h"
#include "game/lobby/tutorials/GridsTutorial.h"
#include "game/services/GameEconomy.h"
#include "game/services/GridTokens.h"
#include "tests/app/autoplay/AutoplayFixture.h"

namespace gorvane::autoplay::testing {
namespace {

// Plays `levels` levels from a fresh profile with revives taken (a careful player, so they are all
// won) and checks each line, the lobby they led back to and the profile left on disk.
class FreshProfileTest : public AutoplayTest {
protected:
    void PlaysFromAFreshProfile(AutoplayBot& bot, int levels);
};

void FreshProfileTest::PlaysFromAFreshProfile(AutoplayBot& bot, int levels) {
    ASSERT_TRUE(Play(bot, levels)) << "the bot is still playing level " << bot.LevelsStarted();
    ASSERT_FALSE(bot.Failed()) << bot.Problem();

    const auto& records = bot.Records();
    ASSERT_EQ(records.size(), static_cast<std::size_t>(levels));
    const char* templates[] = {"Levels/Mix_Geometries/LVL_1", "Levels/Mix_Geometries/LVL_2",
                               "Levels/Mix_Geometries/LVL_3"};
    float coins = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[i].number, static_cast<int>(i) + 1);
        EXPECT_EQ(records[i].levelTemplate, templates[i]);
        EXPECT_TRUE(records[i].won);
        EXPECT_GT(records[i].seconds, 5.0) << "a level is walked, not skipped";
        EXPECT_LT(records[i].seconds, AutoplayBot::kLevelLimit);
        EXPECT_GE(records[i].coins, coins) << "the levels pay more than the lobby's purchases cost";
        coins = records[i].coins;
        EXPECT_GE(records[i].items, records[i].worn);
        EXPECT_GE(records[i].worn, 1) << "the tentacles at least";
    }
    const auto lines = LevelLines();
    ASSERT_EQ(lines.size(), records.size());
    EXPECT_EQ(lines.back(), records.back().Line());

    // The lobby the last level led back to, as the last line tells it.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), kLobbyScene);
    const auto pool = Gorvane::Merge::ItemsPool::Instance();
    ASSERT_TRUE(pool && pool->IsReady());
    const auto economy = Gorvane::GameEconomy::Instance();
    EXPECT_FLOAT_EQ(economy->GetBalance(ResourceType::Dna), records.back().coins);
    EXPECT_FLOAT_EQ(economy->GetLevelCoins(), 0) << "the last level's tally was banked";
    EXPECT_TRUE(economy->GridTokens()->GetTempTokens().empty());
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("DNACount", 0), records.back().coins);

    // The profile: the levels passed, the next row up, and the same when read again from disk.
    auto& profile = Profile().DataGameProgress;
    EXPECT_EQ(profile.MechanicPassCount, levels + 1);
    EXPECT_EQ(profile.IndexOfCurrectMechanicPlayed, levels);
    engine::PlayerPrefs::Save();
    _log.Clear();
    HyperFramework::PlayerData::ProfManager reread;
    reread.Initialize();
    EXPECT_EQ(reread.DataGameProgress.MechanicPassCount, levels + 1);
    EXPECT_EQ(reread.DataGameProgress.IndexOfCurrectMechanicPlayed, levels);
    engine::PlayerPrefs::Load();
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("DNACount", 0), records.back().coins);
    EXPECT_EQ(_log.Problems(), 0) << "the profile and settings read back cleanly";
    EXPECT_FALSE(std::filesystem::exists(_persistent.path() / "Save" / "gameProgress.corrupt"));
    EXPECT_FALSE(std::filesystem::exists(_persistent.path() / "settings.json.corrupt"));
}

TEST_F(FreshProfileTest, TheFirstLevelIsPlayedFromAFreshProfileAndLeavesTheLobbyAndProfileInStep) {
    AutoplayBot bot(1, 7, {.reviveChance = 1.0, .rewardChance = 0.5});
    PlaysFromAFreshProfile(bot, 1);
}

// Off until the bot gets through a fresh profile's second tutorial visit, where the hinted purchase
// outprices the first level's pay and the hint gives way to the start button.
TEST_F(FreshProfileTest, DISABLED_TheFirstThreeLevelsArePlayedFromAFreshProfileAndLeaveTheLobbyAndProfileInStep) {
    AutoplayBot bot(3, 7, {.reviveChance = 1.0, .rewardChance = 0.5});
    PlaysFromAFreshProfile(bot, 3);
}

// The lobby's tutorials hold the start button back until the player does what they show; the bot
// follows them and gets to the next level. A fresh profile meets the first-run tutorial in both
// visits; with the second grid's price in tokens it meets the grids tutorial too, on its own or with
// the first-run tutorial at the same time.
struct TutorialCase {
    const char* name;
    int storedTutorial;  // "MergeTutorial" before the run; 0 is a fresh profile
    int mechanicalTokens;
    int levels;  // enough for the visits the case is about
};

class TutorialFollowingTest : public AutoplayTest, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(TutorialFollowingTest, TheBotFollowsTheLobbysTutorialsToTheNextLevel) {
    const TutorialCase& c = GetParam();
    if (c.storedTutorial) engine::PlayerPrefs::SetInt("MergeTutorial", c.storedTutorial);
    if (c.mechanicalTokens) engine::PlayerPrefs::SetInt("TokenMechanical", c.mechanicalTokens);
    // Seed 11 plans no purchase for the first visit: only the tutorial's hint makes one.
    AutoplayBot bot(c.levels, 11, {.reviveChance = 1.0, .rewardChance = 0.0});
    ASSERT_TRUE(Play(bot, c.levels)) << "the bot is still playing level " << bot.LevelsStarted();
    ASSERT_FALSE(bot.Failed()) << bot.Problem();
    EXPECT_GE(bot.Lobby().HintsFollowed(), 2);
    if (!c.storedTutorial) {
        EXPECT_GE(bot.Lobby().Buys(), 1) << "the first-run tutorial's purchase";
    }
    if (c.mechanicalTokens) {
        EXPECT_EQ(engine::PlayerPrefs::GetInt(Gorvane::Merge::GridsTutorial::kStepKey, 0), 3)
            << "the overlay came back after the new grid's screen";
        int opened = 0;
        for (const auto& state : engine::FindObjectsOfType<Gorvane::Merge::MergeGridStateManager>())
            if (state->Type() == Gorvane::Merge::GridType::Mechanical) opened += state->StateIndex() > 0;
        EXPECT_EQ(opened, 1) << "the framed switcher was pressed and the grid opened";
    }
}

INSTANTIATE_TEST_SUITE_P(Tutorials, TutorialFollowingTest, ::testing::Values(TutorialCase{"Grids", 6, 15, 1}),
                         [](const auto& test) { return std::string(test.param.name); });
// Off for the same second visit as the three-level test above.
INSTANTIATE_TEST_SUITE_P(DISABLED_FirstRunTutorials, TutorialFollowingTest,
                         ::testing::Values(TutorialCase{"FirstRun", 0, 0, 2}, TutorialCase{"FirstRunAndGrids", 0, 15, 2}),
                         [](const auto& test) { return std::string(test.param.name); });

// The repository's data with the first level's template taken away.
class AutoplayOnBrokenDataTest : public AutoplayTest {
protected:
    std::filesystem::path DataDir() const override { return _editor.path(); }
    void SetUp() override {
        std::filesystem::copy(RepositoryDataDir(), _editor.path(), std::filesystem::copy_options::recursive);
        std::filesystem::remove(_editor.path() / "resources" / "Levels" / "Mix_Geometries" / "LVL_1.json");
        AutoplayTest::SetUp();
    }
    engine::testing::TempDir _editor;
};

TEST_F(AutoplayOnBrokenDataTest, ALevelWithoutItsTemplateStopsTheBotAtItsErrorLine) {
    AutoplayBot bot(2, 3);
    ASSERT_TRUE(Play(bot, 1));
    EXPECT_TRUE(bot.Failed());
    EXPECT_NE(bot.Problem().find("the log showed an error"), std::string::npos) << bot.Problem();
    EXPECT_TRUE(_log.Contains("autoplay: stopped after 0 of 2 levels")) << bot.Problem();
    EXPECT_TRUE(LevelLines().empty());
}

}  // namespace
}  // namespace gorvane::autoplay::testing
