/*
 * Checks how the SDK is started through TessikApp::init and what the game can then read from it.
 * The fixture's helpers write an override file to the persistent folder, start the SDK and step
 * frames until the remote configuration is ready, and search the captured log for secrets. An
 * override has to be on disk before the start, since the tests read the merged result from
 * Tessik::gameConfig straight after it. A derived fixture swaps the data folder to cover a start
 * without settings.
 */
#include "game/services/TessikApp.h"

#include <cctype>
#include <filesystem>

#include "engine/core/Time.h"
#include "engine/platform/Tessik.h"
#include "engine/storage/FileSystem.h"
#include "game/services/ServicesTypes.h"
#include "game/services/TessikAppSettings.h"
#include "tests/support/EngineTest.h"

namespace {

class TessikAppTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Gorvane::RegisterServicesTypes();
    }
    // The remote configuration file a player's device may hold over the shipped one.
    void WriteRemoteOverride(const std::string& text) {
        // A fatal assertion in a void helper returns from the helper alone, so the calling test
        // goes on even if the write failed.
        ASSERT_TRUE(engine::File::WriteAllText(_persistent.path() / "remote_config.json", text));
    }
    bool StartAndWait() {
        TessikApp::init();
        // Gives up after 120 frames, so a configuration that never arrives yields false instead of
        // a hang. Readiness is tested before stepping, so one that is ready at once costs no
        // frame.
        for (int i = 0; i < 120 && !Tessik::isRemoteConfigReady(); ++i)
            Step();
        return Tessik::isRemoteConfigReady();
    }
    // Looks in the stack trace as well as the message, since a value could leak through either. An
    // empty argument is found in any entry, so pass non-empty text.
    bool LogMentions(const std::string& secret) const {
        for (const auto& e : _log.entries())
            if (e.condition.find(secret) != std::string::npos ||
                e.stackTrace.find(secret) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(TessikAppTest, BuildSettingsHoldTheKeysOutOfCode) {
    const auto settings = TessikApp::Settings();
    ASSERT_TRUE(settings);
    for (const TessikAppPlatform* p : {&settings->android, &settings->ios}) {
        ASSERT_EQ(p->appKey.size(), 7u);
        // The cast matters: std::islower is undefined for a negative char value.
        for (char c : p->appKey)
            EXPECT_TRUE(std::islower(static_cast<unsigned char>(c))) << p->appKey;
        EXPECT_FALSE(p->appSecret.empty());
    }
    const TessikConfig config = TessikApp::MakeConfig(&TessikApp::CurrentPlatform(*settings));
    EXPECT_EQ(config.appKey, TessikApp::CurrentPlatform(*settings).appKey);
    EXPECT_TRUE(config.bannerAdUnitId.empty());
    EXPECT_TRUE(config.rewardedAdUnitId.empty());
    EXPECT_EQ(config.overrideSystemLanguage, TessikLanguage::English);
    EXPECT_EQ(config.overrideAnalyticSegment, -1);
    EXPECT_FALSE(config.disableInterstitial);
    EXPECT_FALSE(config.remoteConfigUpdated);
}

TEST_F(TessikAppTest, StartsTheSdkOnceWithoutLoggingSecrets) {
    EXPECT_FALSE(Tessik::isInitialized());
    ASSERT_TRUE(StartAndWait());
    EXPECT_TRUE(Tessik::isInitialized());
    TessikApp::init();  // a second start is ignored quietly
    Step();
    // Read after the second init, so a problem logged by either start would count.
    EXPECT_EQ(_log.Problems(), 0);
    const auto settings = TessikApp::Settings();
    // Both platforms are searched, not just the one this build runs on.
    for (const TessikAppPlatform* p : {&settings->android, &settings->ios}) {
        EXPECT_FALSE(LogMentions(p->appKey));
        EXPECT_FALSE(LogMentions(p->appSecret));
    }
}

TEST_F(TessikAppTest, RemoteConfigurationKeepsTheRecordDefaults) {
    ASSERT_TRUE(StartAndWait());
    const TessikGameConfig& c = Tessik::gameConfig();
    EXPECT_EQ(c.levels_index, "{\"Indexes\":[]}");
    EXPECT_EQ(c.start_show_difficulty_screen, 5);
    EXPECT_FLOAT_EQ(c.purchase_scale, 1.2f);
    EXPECT_FLOAT_EQ(c.additional_percent_cost, 1.2f);
    EXPECT_EQ(c.start_upgrade_cost, 5);
    EXPECT_FLOAT_EQ(c.camera_distance_value, 135);
    EXPECT_FLOAT_EQ(c.health_value_recovery, 100);
    EXPECT_EQ(c.use_sound, 1);
    EXPECT_EQ(c.plants_grid_tokens_count, 20);
    EXPECT_EQ(c.undead_grid_tokens_count, 25);
    EXPECT_EQ(c.open_meta_level, 3);
    EXPECT_FLOAT_EQ(c.percentage_of_health_recovery, 50);
    // The ecosystem data is one long JSON text held in a string, so a single fragment stands for
    // the whole default.
    EXPECT_NE(c.levels_ecosys.find("\"StartPrice\":1000"), std::string::npos);
}

TEST_F(TessikAppTest, APartialRemoteConfigurationChangesOnlyItsKeys) {
    // The value of levels_index is JSON inside a JSON string. The raw literal writes the
    // backslashes to the file as they stand, and parsing turns the value into {"Indexes":[3,1]}.
    WriteRemoteOverride(R"({"upgrade_system": 2, "levels_index": "{\"Indexes\":[3,1]}"})");
    ASSERT_TRUE(StartAndWait());
    const TessikGameConfig& c = Tessik::gameConfig();
    EXPECT_EQ(c.upgrade_system, 2);
    EXPECT_EQ(c.levels_index, "{\"Indexes\":[3,1]}");
    // Keys missing from the file keep their defaults, here 135 and 5.
    EXPECT_FLOAT_EQ(c.camera_distance_value, 135);
    EXPECT_EQ(c.start_upgrade_cost, 5);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(TessikAppTest, AMalformedRemoteConfigurationFallsBackToDefaults) {
    // The text breaks off after its second key. The first pair is well formed, yet its 2 must not
    // be applied: upgrade_system stays at 0, so a broken file is dropped as a whole.
    WriteRemoteOverride(R"({"upgrade_system": 2, "purchase_scale": )");
    ASSERT_TRUE(StartAndWait());
    EXPECT_EQ(Tessik::gameConfig().upgrade_system, 0);
    EXPECT_FLOAT_EQ(Tessik::gameConfig().purchase_scale, 1.2f);
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 1);
    // The bad text is kept under a new name beside the original path.
    EXPECT_TRUE(std::filesystem::exists(_persistent.path() / "remote_config.json.corrupt"));
}

class TessikAppWithoutSettingsTest : public TessikAppTest {
protected:
    // The scene fixtures hold no SDK settings the app can find.
    std::filesystem::path DataDir() const override { return FixturesDir() / "scene"; }
};

TEST_F(TessikAppWithoutSettingsTest, StartsTheSdkAnywayWithOneWarning) {
    // No frame is stepped here: the SDK counts as initialized as soon as init returns.
    TessikApp::init();
    EXPECT_TRUE(Tessik::isInitialized());
    EXPECT_TRUE(_log.Contains("TessikApp: no SDK settings"));
}

}  // namespace
