// The bot plays the game from a fresh profile the way a player would, and stops where a player could
// not go on.
#include <filesystem>

#include "engine/core/Objects.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/Cell.h"
#include "game/lobby/EnemyType.h"
#include "game/lobby/GridsManager.h"
#include "game/lobby/ItemsPool.h"
#include "game/lobby/MergeGrid.h"
#include "game/lobby/MergeLobbyManager.h"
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

TEST_F(FreshProfileTest, TheFirstThreeLevelsArePlayedFromAFreshProfileAndLeaveTheLobbyAndProfileInStep) {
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
    // A player past the first-run tutorial wears the tentacles its first purchase gave.
    if (c.storedTutorial > 3) engine::PlayerPrefs::SetInt("UPDTentaclesCount", 1);
    if (c.mechanicalTokens) engine::PlayerPrefs::SetInt("TokenMechanical", c.mechanicalTokens);
    // The lobby visits are what these cases are about: every visit leads to the first level again, so
    // no later level's rooms decide them.
    WriteRemoteConfig(R"({ "levels_index": "{\"Indexes\":[0,0,0,0,0,0,0,0]}" })");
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
INSTANTIATE_TEST_SUITE_P(FirstRunTutorials, TutorialFollowingTest, ::testing::Values(TutorialCase{"FirstRun", 0, 0, 2}),
                         [](const auto& test) { return std::string(test.param.name); });
// With the grid's price in tokens from the first visit, the grids tutorial waits until the first-run
// tutorial is over (three visits: the first level pays too little for the second visit's purchases);
// shown together, they left a hero who wears nothing yet nothing to press.
INSTANTIATE_TEST_SUITE_P(FirstRunAndGridsTutorials, TutorialFollowingTest,
                         ::testing::Values(TutorialCase{"FirstRunAndGrids", 0, 15, 4}),
                         [](const auto& test) { return std::string(test.param.name); });

// A lobby that sends every drag back (its drags paused, as while a screen is up) with a better item
// in the grid than the one worn: the bot drags it once, remembers the refusal for the visit and goes
// on to the level, instead of spending the visit on the same drag.
TEST_F(AutoplayTest, ADragTheLobbySendsBackIsTriedOnceInTheVisit) {
    engine::PlayerPrefs::SetInt("MergeTutorial", 6);
    engine::PlayerPrefs::SetInt("UPDTentaclesCount", 1);
    AutoplayBot bot(1, 11, {.reviveChance = 1.0, .rewardChance = 0.0});
    Profile().Initialize();
    TessikApp::init();
    engine::SceneManager::LoadScene(0);
    const auto inLobby = [] { return engine::SceneManager::GetActiveScene().buildIndex() == kLobbyScene; };
    for (int frame = 0; frame < 60 * 30 && !(inLobby() && bot.Lobby().Settled()); ++frame) {
        bot.BeforeFrame();
        Step();
    }
    ASSERT_TRUE(inLobby() && bot.Lobby().Settled());
    const auto lobby = engine::FindObjectOfType<Gorvane::Merge::MergeLobbyManager>();
    const auto pool = Gorvane::Merge::ItemsPool::Instance();
    ASSERT_TRUE(lobby && pool);
    lobby->SetPause(true);
    const auto better = pool->CreateItem(EnemyType::None, 1, Gorvane::Merge::GridType::Monster);
    ASSERT_TRUE(better) << "a second-level tentacles item in the grid";
    int inGrid = 0;
    if (const auto grids = Gorvane::Merge::GridsManager::Instance())
        for (const auto& grid : grids->Grids())
            for (const auto& cell : grid ? grid->Cells() : decltype(grid->Cells()){}) inGrid += cell && cell->Item();

    for (int frame = 0; frame < 60 * 60 && inLobby() && !bot.Finished(); ++frame) {
        bot.BeforeFrame();
        Step();
    }
    ASSERT_FALSE(bot.Failed()) << bot.Problem();
    EXPECT_FALSE(inLobby()) << "the bot went on to the level";
    EXPECT_GE(bot.Lobby().RefusedDrags(), 1) << "the better tentacles were dragged and sent back";
    EXPECT_EQ(bot.Lobby().Equips() + bot.Lobby().Merges(), bot.Lobby().RefusedDrags())
        << "nothing was taken, so every drag was refused";
    // The items the visit bought (the free first one, the one for a video) are dragged too.
    EXPECT_LE(bot.Lobby().RefusedDrags(), 2 * std::max(inGrid + bot.Lobby().Buys(), 1))
        << "each item went to a target once";
}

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
