// The bot plays the game from a fresh profile the way a player would, and stops where a player could
// not go on.
#include <filesystem>

#include "game/lobby/ItemsPool.h"
#include "game/services/GameEconomy.h"
#include "game/services/GridTokens.h"
#include "tests/app/autoplay/AutoplayFixture.h"

namespace gorvane::autoplay::testing {
namespace {

TEST_F(AutoplayTest, TheFirstThreeLevelsArePlayedFromAFreshProfileAndLeaveTheLobbyAndProfileInStep) {
    // Revives taken: a careful player, so the first levels are all won.
    AutoplayBot bot(3, 7, {.reviveChance = 1.0, .rewardChance = 0.5});
    ASSERT_TRUE(Play(bot, 3)) << "the bot is still playing level " << bot.LevelsStarted();
    ASSERT_FALSE(bot.Failed()) << bot.Problem();

    const auto& records = bot.Records();
    ASSERT_EQ(records.size(), 3u);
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
        EXPECT_GT(records[i].coins, coins) << "every won level pays";
        coins = records[i].coins;
        EXPECT_GE(records[i].items, records[i].worn);
        EXPECT_GE(records[i].worn, 1) << "the tentacles at least";
    }
    EXPECT_EQ(LevelLines().size(), 3u);
    EXPECT_EQ(LevelLines()[1], records[1].Line());

    // The lobby the third level led back to, as the last line tells it.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), kLobbyScene);
    const auto pool = Gorvane::Merge::ItemsPool::Instance();
    ASSERT_TRUE(pool && pool->IsReady());
    const auto economy = Gorvane::GameEconomy::Instance();
    EXPECT_FLOAT_EQ(economy->GetBalance(ResourceType::Dna), records.back().coins);
    EXPECT_FLOAT_EQ(economy->GetLevelCoins(), 0) << "the last level's tally was banked";
    EXPECT_TRUE(economy->GridTokens()->GetTempTokens().empty());
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("DNACount", -1), records.back().coins);

    // The profile: three levels passed, the fourth row next, and the same when read again from disk.
    EXPECT_EQ(Profile().DataGameProgress.MechanicPassCount, 4);
    EXPECT_EQ(Profile().DataGameProgress.IndexOfCurrectMechanicPlayed, 3);
    engine::PlayerPrefs::Save();
    _log.Clear();
    HyperFramework::PlayerData::ProfManager reread;
    reread.Initialize();
    EXPECT_EQ(reread.DataGameProgress.MechanicPassCount, 4);
    EXPECT_EQ(reread.DataGameProgress.IndexOfCurrectMechanicPlayed, 3);
    engine::PlayerPrefs::Load();
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("DNACount", -1), records.back().coins);
    EXPECT_EQ(_log.Problems(), 0) << "the profile and settings read back cleanly";
    EXPECT_FALSE(std::filesystem::exists(_persistent.path() / "Save" / "gameProgress.corrupt"));
    EXPECT_FALSE(std::filesystem::exists(_persistent.path() / "settings.json.corrupt"));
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
