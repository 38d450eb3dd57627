// One level lost again and again, as a long run ends up doing: each time round the game and the
// lobby are loaded anew, and what the run holds afterwards must be what it held the time before.
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Asset.h"
#include "tests/app/autoplay/AutoplayFixture.h"

namespace gorvane::autoplay::testing {
namespace {

TEST_F(AutoplayTest, ALevelLostAgainAndAgainLeavesTheAssetsAndObjectsAsTheTimeBefore) {
    constexpr int kLevels = 4;
    // The eighteenth row every time: a fresh hero loses it quickly, after fighting its first waves.
    WriteRemoteConfig(R"({ "levels_index": "{\"Indexes\":[17,17,17,17,17,17]}" })");
    AutoplayBot bot(kLevels, 2, {.reviveChance = 0.0, .rewardChance = 0.0});
    Profile().Initialize();
    TessikApp::init();
    engine::SceneManager::LoadScene(0);
    engine::World& world = *engine::World::Current();
    const engine::AssetStore& store = world.GetSystem<engine::AssetStore>();
    std::vector<std::size_t> assets, objects;
    for (int frame = 0; frame < kFramesPerLevel * kLevels && !bot.Finished(); ++frame) {
        bot.BeforeFrame();
        Step();
        // Read in the lobby, the frame each level's record is closed.
        if (bot.Records().size() > assets.size()) {
            assets.push_back(store.count());
            objects.push_back(world.liveObjectCount());
        }
    }
    ASSERT_TRUE(bot.Finished()) << "the bot is still playing level " << bot.LevelsStarted();
    ASSERT_FALSE(bot.Failed()) << bot.Problem();
    ASSERT_EQ(assets.size(), static_cast<std::size_t>(kLevels));
    for (const auto& record : bot.Records()) {
        EXPECT_EQ(record.levelTemplate, "Levels/Mix_Geometries/LVL_18");
        EXPECT_FALSE(record.won);
    }
    // The first visit still makes what the run keeps; from the second on nothing piles up.
    for (int i = 2; i < kLevels; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(assets[i], assets[1]);
        EXPECT_EQ(objects[i], objects[1]);
    }
}

}  // namespace
}  // namespace gorvane::autoplay::testing
