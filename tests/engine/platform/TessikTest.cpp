/*
 * Tests the Tessik services end to end on a running engine: remote configuration, adverts and
 * analytics. Delays and adverts advance by stepping 60 Hz frames, so waits are counted in frames
 * or in engine time. Configuration comes from record defaults, the data file and an override in
 * the persistent folder, which tests write before calling init. Analytics are checked twice, in
 * the file of JSON lines and in the list of events kept in memory. Problems with files or input
 * must end in a log entry and a usable state, so the warning and error counts are part of the
 * result.
 */
#include "engine/platform/Tessik.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Time.h"
#include "engine/storage/FileSystem.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::File;
using engine::LogType;
namespace fs = std::filesystem;

// Keeps the paths and the waiting loop in one place for the suites built on it.
class TessikTest : public engine::testing::EngineTest {
protected:
    fs::path Persistent(const char* name) const { return _persistent.path() / name; }

    // A missing file reads as no lines. A line that is not valid JSON makes parse throw, which
    // fails the calling test.
    std::vector<nlohmann::json> AnalyticsLines() const {
        std::vector<nlohmann::json> out;
        std::istringstream in(File::ReadAllText(Persistent("analytics.jsonl")).value_or(""));
        for (std::string line; std::getline(in, line);)
            out.push_back(nlohmann::json::parse(line));
        return out;
    }

    // Steps 60 Hz frames until the flag is set; returns the game time it took (or -1).
    float TimeUntilReady(int maxFrames = 600) {
        const float start = engine::Time::time();
        // Readiness is checked before stepping, so a configuration that is ready already takes 0.
        // The -1 for running out of frames lies outside the ranges the callers accept.
        for (int i = 0; i < maxFrames; ++i) {
            if (Tessik::isRemoteConfigReady()) return engine::Time::time() - start;
            Step();
        }
        return -1;
    }
};

TEST_F(TessikTest, RemoteConfigurationBecomesReadyAfterTheDelayWithTheDataFileValues) {
    EXPECT_FALSE(Tessik::isRemoteConfigReady());
    // Taken before init to show that loading fills the existing record in place; code holding the
    // reference sees the new values.
    const TessikGameConfig* shared = &Tessik::gameConfig();
    Tessik::init(TessikConfig{});
    EXPECT_FALSE(Tessik::isRemoteConfigReady());
    const float took = TimeUntilReady();
    // Half a second is the delay when none has been set; the tolerance is one and a half frames.
    EXPECT_NEAR(took, 0.5f, 1.5f / 60.0f);
    EXPECT_EQ(&Tessik::gameConfig(), shared);  // shared by reference for the whole run
    const auto& c = Tessik::gameConfig();
    EXPECT_EQ(c.levels_index, "{\"Indexes\":[]}");
    EXPECT_EQ(c.start_show_difficulty_screen, 5);
    EXPECT_FLOAT_EQ(c.purchase_scale, 1.2f);
    EXPECT_FLOAT_EQ(c.additional_percent_cost, 1.2f);
    EXPECT_EQ(c.start_upgrade_cost, 5);
    EXPECT_FLOAT_EQ(c.camera_distance_value, 135);
    EXPECT_FLOAT_EQ(c.other_param, 2);  // not in the file: the record's default
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(TessikTest, DefaultsCarryTheEconomyTable) {
    const TessikGameConfig c;
    // The table is itself a string of JSON inside the record, so it is parsed before its fields
    // can be read.
    const auto table = nlohmann::json::parse(c.levels_ecosys);
    EXPECT_EQ(table["StartPrice"], 1000);
    EXPECT_EQ(table["LevelStep"], 5);
    ASSERT_EQ(table["AddUnits"].size(), 60u);
    EXPECT_EQ(table["AddUnits"][5], 16);
    EXPECT_EQ(c.percentage_of_health_recovery, 50);
    EXPECT_EQ(c.undead_grid_tokens_count, 25);
}

TEST_F(TessikTest, ReadyDelayIsGameTimeAndConfigurable) {
    // The delay is set before init, which starts the wait.
    Tessik::SetRemoteConfigDelay(2.0f);
    bool updated = false;
    TessikConfig cfg;
    cfg.remoteConfigUpdated = [&] { updated = true; };
    Tessik::init(cfg);
    // At half speed the 2 game seconds last about 240 frames, well within the 600 that
    // TimeUntilReady allows.
    engine::Time::SetTimeScale(0.5f);
    EXPECT_NEAR(TimeUntilReady(), 2.0f, 1.0f / 60.0f);  // game seconds: four real ones
    EXPECT_TRUE(updated);
}

TEST_F(TessikTest, ZeroDelayIsReadyAtOnceAndInitTwiceIsIgnored) {
    Tessik::SetRemoteConfigDelay(0);
    TessikConfig cfg;
    cfg.appKey = "abcdefg";
    Tessik::init(cfg);
    // No frame has been stepped: with a delay of 0 the configuration is ready when init returns.
    EXPECT_TRUE(Tessik::isRemoteConfigReady());
    // The second call leaves one warning and is otherwise ignored.
    Tessik::init(cfg);
    EXPECT_EQ(_log.Count(LogType::Warning), 1);
    EXPECT_FALSE(_log.Contains("abcdefg"));  // the key is never logged
}

// The override replaces just the keys it names: start_upgrade_cost, which it leaves out, is still
// 5. The unknown new_key is passed over without a warning.
TEST_F(TessikTest, PersistentFileOverridesTheDataFile) {
    ASSERT_TRUE(
        File::WriteAllText(Persistent("remote_config.json"),
                           R"({"upgrade_system": 2, "levels_index": "{\"Indexes\":[2,0]}", "new_key": 1})"));
    Tessik::SetRemoteConfigDelay(0);
    Tessik::init({});
    EXPECT_EQ(Tessik::gameConfig().upgrade_system, 2);
    EXPECT_EQ(Tessik::gameConfig().levels_index, "{\"Indexes\":[2,0]}");
    EXPECT_EQ(Tessik::gameConfig().start_upgrade_cost, 5);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(TessikTest, BadOverrideIsAWarningKeptAsideAndTheDataFileValues) {
    // Three ways to be unusable: text that is not JSON, a value of the wrong type, and valid JSON
    // that is not an object.
    const char* cases[] = {"{not json", R"({"start_upgrade_cost": "many"})", "[]"};
    const char* keptAs[] = {"remote_config.json.corrupt", "remote_config.json.corrupt.2",
                            "remote_config.json.corrupt.3"};
    for (int i = 0; i < 3; ++i) {
        const char* text = cases[i];
        SCOPED_TRACE(text);
        // Restarts the engine for each case while the persistent folder stays, so earlier copies
        // are still there and the next one must take a numbered name.
        TearDown();
        SetUp();
        ASSERT_TRUE(File::WriteAllText(Persistent("remote_config.json"), text));
        Tessik::SetRemoteConfigDelay(0);
        Tessik::init({});
        EXPECT_TRUE(Tessik::isRemoteConfigReady());
        EXPECT_EQ(Tessik::gameConfig().start_upgrade_cost, 5);
        EXPECT_EQ(_log.Count(LogType::Warning), 1);
        EXPECT_TRUE(_log.Contains(Persistent("remote_config.json").string()));
        EXPECT_TRUE(_log.Contains(keptAs[i]));
        // Each bad file keeps its own copy.
        for (int j = 0; j <= i; ++j)
            EXPECT_EQ(File::ReadAllText(Persistent(keptAs[j])).value(), cases[j]);
        // The bad file is moved aside, not copied, so the next start does not meet it again.
        EXPECT_FALSE(File::Exists(Persistent("remote_config.json")));
        // The log outlives the restart here, and each case expects exactly one warning.
        _log.Clear();
    }
}

// One advert policy and what a caller should see under it: the availability, the value passed to
// the callback and the frames until it comes.
struct AdCase {
    TessikAdPolicy policy;
    bool available;
    bool result;
    int framesToAnswer;  // 60 Hz frames
};

class TessikAdTest : public TessikTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(TessikAdTest, RewardedVideoEndsByThePolicyAfterItsDuration) {
    const AdCase c = GetParam();
    Tessik::SetAdPolicy(c.policy);
    Tessik::SetAdDuration(0.5f);
    // Asked before the show, because a rewarded video that is already running makes the next one
    // unavailable.
    EXPECT_EQ(Tessik::isRewardedAvailable("multyply_coins"), c.available);
    int calls = 0;
    // Starts as the opposite of the expected value, so a callback that passes the wrong one cannot
    // go unnoticed.
    bool result = !c.result;
    Tessik::showRewarded("reborn_player", [&](bool r) {
        ++calls;
        result = r;
    });
    EXPECT_EQ(calls, 0);  // never inside the call
    const float gameStart = engine::Time::time();
    int frames = 0;
    // Half a second is 30 frames; an unavailable video answers on the next frame instead. The
    // limit of 200 keeps a missing answer from hanging the test.
    while (calls == 0 && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, c.result);
    EXPECT_NEAR(frames, c.framesToAnswer, 1);
    EXPECT_GT(engine::Time::time(), gameStart);  // the game's time flows meanwhile
    // Another second of frames shows that the answer comes once.
    Step(60);
    EXPECT_EQ(calls, 1);
    // The request is recorded under all three policies, even when no video can be shown.
    ASSERT_EQ(Tessik::adRequests().size(), 1u);
    EXPECT_EQ(Tessik::adRequests()[0].kind, "rewarded");
    EXPECT_EQ(Tessik::adRequests()[0].placement, "reborn_player");
}

INSTANTIATE_TEST_SUITE_P(Policies, TessikAdTest,
                         ::testing::Values(AdCase{TessikAdPolicy::Complete, true, true, 30},
                                           AdCase{TessikAdPolicy::Fail, true, false, 30},
                                           AdCase{TessikAdPolicy::NotAvailable, false, false, 1}));

TEST_F(TessikTest, AdvertDurationIsUnscaledTime) {
    Tessik::SetAdDuration(1.0f);
    // With the game's time stopped, an advert must still end, or a paused game would wait for it
    // for good. One second is 60 frames, checked at 59 and 61.
    engine::Time::SetTimeScale(0);
    bool done = false;
    Tessik::showRewarded("multyply_coins", [&](bool r) { done = r; });
    Step(59);
    EXPECT_FALSE(done);
    Step(2);
    EXPECT_TRUE(done);
}

TEST_F(TessikTest, SecondAdvertWhileOneShowsIsRefused) {
    std::vector<bool> results;
    Tessik::showRewarded("free_body_item", [&](bool r) { results.push_back(r); });
    EXPECT_TRUE(Tessik::isShowingAd());
    EXPECT_FALSE(Tessik::isRewardedAvailable("free_body_item"));
    Tessik::showRewarded("multyply_coins", [&](bool r) { results.push_back(r); });
    Tessik::showInterstitial("levelPassed");  // no callback: nothing to answer
    Step(120);
    // The refused request is answered with false while the first video still runs, and that one
    // then ends with true.
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_FALSE(Tessik::isShowingAd());
    Tessik::showInterstitial("next_level", {}, false);
    // Refused adverts are recorded too: two rewarded videos and two interstitials make four.
    EXPECT_EQ(Tessik::adRequests().size(), 4u);
}

// Unlike a second rewarded video, one requested during an interstitial is accepted, and both
// callbacks report true.
TEST_F(TessikTest, InterstitialNeverMakesARewardedVideoUnavailable) {
    std::vector<bool> results;
    Tessik::showInterstitial("levelPassed", [&](bool shown) { results.push_back(shown); });
    EXPECT_TRUE(Tessik::isRewardedAvailable("multyply_coins"));
    Tessik::showRewarded("multyply_coins", [&](bool r) { results.push_back(r); });
    Step(61);
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
}

// Needs no engine, so it is a plain test. An unknown word gives an empty result and not a default
// policy.
TEST(TessikPolicyTest, CommandLineSpellings) {
    EXPECT_EQ(Tessik::ParseAdPolicy("complete"), TessikAdPolicy::Complete);
    EXPECT_EQ(Tessik::ParseAdPolicy("fail"), TessikAdPolicy::Fail);
    EXPECT_EQ(Tessik::ParseAdPolicy("none"), TessikAdPolicy::NotAvailable);
    EXPECT_FALSE(Tessik::ParseAdPolicy("always"));
}

TEST_F(TessikTest, AnalyticsAreAppendedAsOneJsonLinePerCall) {
    // Thirty frames put the game time at half a second, the value expected in the first line.
    Step(30);
    Tessik::trackApplicationLoaded();
    Tessik::trackLevelStarted("level", 3, 0, "[{\"Type\":2}]");
    Tessik::trackLevelCompleted(3, 0);
    Tessik::trackLevelFailed(4, 0);
    Tessik::trackChunkStarted("level_zone", 2);
    Tessik::trackChunkCompleted();
    Tessik::trackChunkFailed();
    Tessik::trackRewardedOffer("multyply_coins", "");
    Tessik::trackEvent("ERROR: PHASER - index is out of range");
    const auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 9u);
    // The time is compared with itself so that the whole object can be matched, which also rules
    // out extra keys; its value is checked on its own below.
    EXPECT_EQ(lines[0], nlohmann::json({{"event", "trackApplicationLoaded"},
                                        {"args", nlohmann::json::array()},
                                        {"time", lines[0]["time"]}}));
    EXPECT_NEAR(lines[0]["time"].get<double>(), 0.5, 1e-4);
    // Text that happens to contain JSON stays a string argument and is not nested into the line.
    EXPECT_EQ(lines[1]["args"], nlohmann::json({"level", 3, 0, "[{\"Type\":2}]"}));
    EXPECT_EQ(lines[4]["args"], nlohmann::json({"level_zone", 2}));
    EXPECT_EQ(lines[7]["args"], nlohmann::json({"multyply_coins", ""}));
    EXPECT_EQ(lines[8]["event"], "trackEvent");
    EXPECT_EQ(lines[8]["args"][0], "ERROR: PHASER - index is out of range");
    ASSERT_EQ(Tessik::trackedEvents().size(), 9u);
    EXPECT_EQ(Tessik::trackedEvents()[2].name, "trackLevelCompleted");
    EXPECT_EQ(Tessik::trackedEvents()[2].args, "[3,0]");
}

// An item or placement name cut mid-character once made the event throw out of the game's call.
TEST_F(TessikTest, TextThatIsNotUtf8IsWrittenReplacedWithAWarning) {
    EXPECT_NO_THROW(Tessik::trackRewardedOffer("coins\xE2\x82", "\xFF"));
    Tessik::trackEvent("clean");
    const auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 2u);
    // One replacement per bad byte: the cut sequence E2 82 gives two, FF gives one.
    EXPECT_EQ(lines[0]["args"], nlohmann::json({"coins\xEF\xBF\xBD\xEF\xBF\xBD", "\xEF\xBF\xBD"}));
    EXPECT_EQ(lines[1]["args"], nlohmann::json({"clean"}));
    // Both arguments of the first event were bad, yet it warns once; the valid event after it adds
    // nothing.
    EXPECT_EQ(_log.Count(LogType::Warning), 1);
    EXPECT_TRUE(_log.Contains("trackRewardedOffer was given text that is not UTF-8"));
    EXPECT_EQ(Tessik::trackedEvents()[0].args, lines[0]["args"].dump());
}

TEST_F(TessikTest, UnwritableAnalyticsAreOneErrorAndKeptInMemory) {
    // Opening a folder for writing fails, which works as a write error whatever rights the test
    // runs with.
    fs::create_directories(Persistent("analytics.jsonl"));  // a folder in the file's place
    Tessik::trackEvent("a");
    Tessik::trackEvent("b");
    EXPECT_EQ(_log.Count(LogType::Error), 1);
    EXPECT_EQ(Tessik::trackedEvents().size(), 2u);
}

// A link at the analytics file's name (to a system file, say) is never followed and a pipe there never
// blocks: the events stay in memory, said once.
TEST_F(TessikTest, AnalyticsNeverGoThroughALinkOrIntoAPipe) {
    const fs::path victim = Persistent("victim.txt");
    ASSERT_TRUE(File::WriteAllText(victim, "root's file"));
    fs::create_symlink(victim, Persistent("analytics.jsonl"));
    Tessik::trackEvent("a");
    Tessik::trackEvent("b");
    EXPECT_EQ(File::ReadAllText(victim).value(), "root's file");
    // Removes the link itself; the file it points to stays.
    fs::remove(Persistent("analytics.jsonl"));
    // Opening a pipe for writing normally waits for a reader, and there is none here, so a plain
    // open would hang the test.
    ASSERT_EQ(::mkfifo(Persistent("analytics.jsonl").c_str(), 0600), 0);
    Tessik::trackEvent("c");
    // The pipe adds no second error: the failure was already reported for the link.
    EXPECT_EQ(_log.Count(LogType::Error), 1);
    EXPECT_TRUE(_log.Contains("symbolic link"));
    EXPECT_EQ(Tessik::trackedEvents().size(), 3u);
}

// Remote values outside their sense are held to a sane range, one warning each; values in range and
// values nothing reads stay as they came.
TEST_F(TessikTest, RemoteValuesOutsideTheirSenseAreClamped) {
    // Nine of the twelve values are out of range, on both sides: -3 becomes 0, 1e30 becomes 1000,
    // and 500 for health_value_recovery becomes 100. 2000000000 still fits an int, so it is the
    // range and not an overflow that brings it down to 1000000.
    ASSERT_TRUE(File::WriteAllText(Persistent("remote_config.json"), R"({
        "purchase_scale": -3, "additional_percent_cost": 1e30, "start_upgrade_cost": -10,
        "delay_skip_reward": -2, "plants_grid_tokens_count": -1, "undead_grid_tokens_count": 2000000000,
        "start_show_difficulty_screen": -4, "camera_distance_value": -5, "health_value_recovery": 500,
        "upgrade_system": 2, "some_param": -7, "use_sound": 0})"));
    Tessik::SetRemoteConfigDelay(0);
    Tessik::init({});
    const auto& c = Tessik::gameConfig();
    EXPECT_FLOAT_EQ(c.purchase_scale, 0);
    EXPECT_FLOAT_EQ(c.additional_percent_cost, 1000);
    EXPECT_EQ(c.start_upgrade_cost, 0);
    EXPECT_FLOAT_EQ(c.delay_skip_reward, 0);
    EXPECT_EQ(c.plants_grid_tokens_count, 0);
    EXPECT_EQ(c.undead_grid_tokens_count, 1'000'000);
    EXPECT_EQ(c.start_show_difficulty_screen, 0);
    // The lower limit here is 1, not 0 as for the other negative values that are held.
    EXPECT_FLOAT_EQ(c.camera_distance_value, 1);
    EXPECT_FLOAT_EQ(c.health_value_recovery, 100);
    EXPECT_EQ(c.upgrade_system, 2);
    EXPECT_EQ(c.some_param, -7);
    EXPECT_EQ(c.use_sound, 0);
    EXPECT_EQ(_log.Count(LogType::Warning), 9);
    EXPECT_TRUE(_log.Contains("the remote value purchase_scale = -3 is outside 0 to 1000; 0 is used"));
    EXPECT_TRUE(File::Exists(Persistent("remote_config.json")));  // not damaged, only out of range
}

}  // namespace

namespace {

// An editor data folder without the remote configuration file.
class TessikWithoutDataTest : public TessikTest {
protected:
    // A virtual call reaches this override only after the base constructor has finished; by the
    // time SetUp runs, _emptyData exists too.
    std::filesystem::path DataDir() const override { return _emptyData.path(); }
    engine::testing::TempDir _emptyData;
};

TEST_F(TessikWithoutDataTest, MissingDataFileIsAWarningAndTheDefaults) {
    Tessik::SetRemoteConfigDelay(0);
    Tessik::init({});
    EXPECT_TRUE(Tessik::isRemoteConfigReady());
    // With neither a data file nor an override, the value comes from the record's own default.
    EXPECT_EQ(Tessik::gameConfig().start_show_difficulty_screen, 5);
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(_log.Contains("remote_config.json"));
}

}  // namespace
