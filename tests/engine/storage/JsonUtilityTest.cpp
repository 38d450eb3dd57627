/*
 * Pins down how JsonUtility moves records to and from JSON through their Fields() lists. A record
 * survives the round trip, absent members keep what they had, and a wrong type or an out-of-range
 * number fails the whole read. FromJson reports a failure as one warning, while
 * TryFromJsonOverwrite hands the message to its caller.
 */
#include "engine/storage/JsonUtility.h"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Declared without ENGINE_ENUM, yet it makes the round trip too.
enum class Mode { Off = 0, On = 1, Auto = 2 };

struct Inner {
    int count = 3;
    template <class V>
    void Fields(V& v) {
        v("count", count);
    }
};

struct Record {
    // The text is itself JSON, so its quotes must be escaped on writing and restored on reading.
    std::string levels_index = "{\"Indexes\":[]}";
    int start_upgrade_cost = 5;
    float purchase_scale = 1.2f;
    bool flag = true;
    std::uint8_t small = 7;
    Mode mode = Mode::Auto;
    std::vector<int> ids;
    Inner inner;
    std::map<std::string, float> named;

    template <class V>
    void Fields(V& v) {
        v("levels_index", levels_index);
        v("start_upgrade_cost", start_upgrade_cost);
        v("purchase_scale", purchase_scale);
        v("flag", flag);
        v("small", small);
        v("mode", mode);
        v("ids", ids);
        v("inner", inner);
        v("named", named);
    }
};

using JsonUtilityTest = testing::EngineTest;

TEST_F(JsonUtilityTest, RoundTripsEveryMemberKind) {
    // Each value below differs from its default, so a member lost on the way would show up as a
    // mismatch.
    Record r;
    r.levels_index = "{\"Indexes\":[3,1]}";
    r.start_upgrade_cost = -2;
    r.purchase_scale = 0.3f;
    r.flag = false;
    r.small = 200;
    r.mode = Mode::On;
    r.ids = {4, 5};
    r.inner.count = 9;
    r.named = {{"a", 1.5f}};
    for (bool pretty : {false, true}) {
        const std::string text = JsonUtility::ToJson(r, pretty);
        EXPECT_EQ(pretty, text.find('\n') != std::string::npos);
        const auto back = JsonUtility::FromJson<Record>(text);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->levels_index, r.levels_index);
        EXPECT_EQ(back->start_upgrade_cost, -2);
        // Exact equality is meant: 0.3 has no exact binary form, so the text must carry enough
        // digits to give back the same float.
        EXPECT_EQ(back->purchase_scale, 0.3f);
        EXPECT_FALSE(back->flag);
        EXPECT_EQ(back->small, 200);
        EXPECT_EQ(back->mode, Mode::On);
        EXPECT_EQ(back->ids, (std::vector<int>{4, 5}));
        EXPECT_EQ(back->inner.count, 9);
        EXPECT_EQ(back->named, r.named);
    }
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(JsonUtilityTest, UnknownMembersIgnoredMissingOnesKeepDefaults) {
    const auto r =
        JsonUtility::FromJson<Record>(R"({"purchase_scale": 2, "other": [1, {"x": 2}], "inner": {}})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->purchase_scale, 2.0f);  // an integer text fills a float
    EXPECT_EQ(r->start_upgrade_cost, 5);
    EXPECT_EQ(r->levels_index, "{\"Indexes\":[]}");
    // An empty object is a valid value for inner, and its count keeps the default 3.
    EXPECT_EQ(r->inner.count, 3);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(JsonUtilityTest, BadTextIsOneWarningAndAnEmptyResult) {
    // Covers broken text, roots that are not objects, wrong types and numbers that do not fit. For
    // example, 3000000000 is above the int limit of 2147483647, 256 and -1 lie just outside 0 to
    // 255, and -1e39 is past the float range of about 3.4e38.
    const char* cases[] = {
        "",
        "{\"start_upgrade_cost\": ",
        "[1, 2]",
        "\"text\"",
        R"({"start_upgrade_cost": "five"})",
        R"({"start_upgrade_cost": 1.5})",
        R"({"start_upgrade_cost": 3000000000})",
        R"({"small": 256})",
        R"({"small": -1})",
        R"({"flag": 1})",
        R"({"ids": [1, "2"]})",
        R"({"inner": {"count": null}})",
        R"({"named": []})",
        R"({"purchase_scale": 1e300})",  // beyond a float: no silent narrowing
        R"({"named": {"a": -1e39}})",
    };
    for (const char* text : cases) {
        // Cleared for each case, so the count of one warning belongs to this text alone.
        _log.Clear();
        EXPECT_FALSE(JsonUtility::FromJson<Record>(text, "remote_config.json")) << text;
        EXPECT_EQ(_log.Count(LogType::Warning), 1) << text;
        EXPECT_TRUE(_log.Contains("remote_config.json")) << text;
    }
}

TEST_F(JsonUtilityTest, FailedOverwriteLeavesTheRecordWhole) {
    Record r;
    r.start_upgrade_cost = 11;
    // The cost is valid and comes before the bad ids, yet it stays 11: nothing is applied unless
    // the whole text can be read.
    EXPECT_FALSE(JsonUtility::FromJsonOverwrite(R"({"start_upgrade_cost": 1, "ids": "x"})", r));
    EXPECT_EQ(r.start_upgrade_cost, 11);
    EXPECT_TRUE(JsonUtility::FromJsonOverwrite(R"({"ids": [8]})", r));
    // A member missing from the text keeps its current 11 and does not fall back to the default 5.
    EXPECT_EQ(r.start_upgrade_cost, 11);
    EXPECT_EQ(r.ids, std::vector<int>{8});
    std::string error;
    EXPECT_FALSE(JsonUtility::TryFromJsonOverwrite(R"({"inner": {"count": "x"}})", r, error));
    // The fault is in the nested count, and the message names the outer member that leads to it.
    EXPECT_NE(error.find("inner"), std::string::npos);
}

}  // namespace
}  // namespace engine
