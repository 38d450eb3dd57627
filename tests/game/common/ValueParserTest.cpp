/*
 * Checks value formatting with magnitude suffixes and its reverse, Bezier points and slopes, and
 * the JSON form of arrays. Most expected values are exact strings and vectors, so a change in
 * rounding, thresholds or key order shows up at once. Bad text is expected to give an empty result
 * with a warning rather than an exception.
 */
#include "game/common/ValueParser.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "game/common/Bezier.h"
#include "game/common/JsonHelper.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vector3;

struct ParseCase {
    float value;
    bool shorts;
    const char* text;
};

TEST(ValueParserTest, FormatsWithMagnitudeSuffixes) {
    // 20000000 is divided once to 20000 and, being past 11000, again to 20M, while 1500000 stops
    // at 1500K. With `shorts` set the first limit is 1100 instead of 10000: 1200 becomes 1.2 and
    // is rounded to 1K.
    const ParseCase cases[] = {
        {0, false, "0"},
        {9999, false, "9999"},
        {10000, false, "10K"},
        {12000, false, "12K"},  // 6000 doubled on the reward panel
        {15500, false, "16K"},  // whole numbers, halves away from zero
        {12345, false, "12K"},
        {1.5e6f, false, "1500K"},  // below ten million a second division needs 11000 thousands
        {2e7f, false, "20M"},
        {2e9f, false, "2B"},
        {1.5e9f, false, "1500M"},
        {-250, false, "-250"},  // negative values stay plain
        {-2e7f, false, "-20000000"},
        {999, true, "999"},
        {1000, true, "1000"},  // 1000 is below 100 + 1000: no division, empty suffix
        {1200, true, "1K"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValueParser::Parse(c.value, c.shorts), c.text) << c.value << " shorts " << c.shorts;
}

TEST(ValueParserTest, ValuesAtTheLimitsOfAFloatStayFinite) {
    // Ten divisions by 1000 bring 3.4028235e38 down to 340282347, where the suffix is n. Infinity
    // and NaN must not keep the division going, and come out as plain words.
    EXPECT_EQ(ValueParser::Parse(std::numeric_limits<float>::max(), false), "340282347n");
    EXPECT_EQ(ValueParser::Parse(std::numeric_limits<float>::infinity(), false), "inf");
    EXPECT_EQ(ValueParser::Parse(std::numeric_limits<float>::quiet_NaN(), false), "nan");
}

TEST(ValueParserTest, UnParseReadsTheSuffixAsAPowerOfAThousand) {
    engine::testing::LogCapture log;
    EXPECT_EQ(ValueParser::UnParse("2.5K"), "2500");
    EXPECT_EQ(ValueParser::UnParse("3M"), "3000000");
    EXPECT_EQ(ValueParser::UnParse("1.25B"), "1250000000");
    EXPECT_EQ(ValueParser::UnParse("12"), "12");
    EXPECT_EQ(ValueParser::UnParse(" 7.5 "), "7.5");
    EXPECT_EQ(log.Problems(), 0);
    // Six rejected texts make six warnings: nothing at all, a suffix without a number, letters, a
    // lower case suffix, a number too large to hold and a doubled suffix.
    for (const char* bad : {"", "K", "abc", "2.5k", "1e99999", "2.5KK"}) {
        EXPECT_EQ(ValueParser::UnParse(bad), "") << bad;
    }
    EXPECT_EQ(log.Count(engine::LogType::Warning), 6);
}

TEST(ValueParserTest, CalculatePercent) {
    EXPECT_FLOAT_EQ(ValueParser::CalculatePercent(200, 15), 30);
}

TEST(BezierTest, CubicClampsTAndQuadraticDerivativeDoesNot) {
    const Vector3 p0{0, 0, 0}, p1{1, 2, 0}, p2{3, 2, 0}, p3{4, 0, 0};
    EXPECT_EQ(Bezier::GetPoint(p0, p1, p2, p3, -1), p0);
    EXPECT_EQ(Bezier::GetPoint(p0, p1, p2, p3, 2), p3);
    // At the middle the weights are 1, 3, 3 and 1 eighths: x = (3 + 9 + 4) / 8 = 2 and y = (6 + 6)
    // / 8 = 1.5.
    EXPECT_EQ(Bezier::GetPoint(p0, p1, p2, p3, 0.5f), Vector3(2, 1.5f, 0));
    EXPECT_EQ(Bezier::GetFirstDerivative(p0, p1, p2, p3, 0), 3.0f * (p1 - p0));
    EXPECT_EQ(Bezier::GetFirstDerivative(p0, p1, p2, p3, 5), 3.0f * (p3 - p2));

    EXPECT_EQ(Bezier::GetPoint(p0, p1, p2, -3), p0);
    EXPECT_EQ(Bezier::GetPoint(p0, p1, p2, 4), p2);
    EXPECT_EQ(Bezier::GetPoint(p0, p1, p2, 0.5f), Vector3(1.25f, 1.5f, 0));
    // 2(1 - t)(p1 - p0) + 2t(p2 - p1) at t = 2, past the end of the curve.
    EXPECT_EQ(Bezier::GetFirstDerivative(p0, p1, p2, 2), -2.0f * (p1 - p0) + 4.0f * (p2 - p1));
}

struct ItemRecord {
    int Type = 0;
    int Level = 0;
    // One function serves both directions: the visitor gets each name with a reference to the
    // field, so it can write the value out or fill it in.
    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Level", Level);
    }
};

TEST(JsonHelperTest, WrapsAnArrayInAnItemsObject) {
    const std::vector<ItemRecord> items{{3, 2}, {1, 0}};
    // Keys come out in alphabetical order, so Level precedes Type although Fields names Type
    // first.
    EXPECT_EQ(JsonHelper::ToJson(items), R"({"Items":[{"Level":2,"Type":3},{"Level":0,"Type":1}]})");
    const std::string pretty = JsonHelper::ToJson(items, true);
    EXPECT_NE(pretty.find('\n'), std::string::npos);
    const auto back = JsonHelper::FromJson<ItemRecord>(pretty);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].Type, 3);
    EXPECT_EQ(back[1].Level, 0);
    EXPECT_EQ(JsonHelper::ToJson(std::vector<ItemRecord>{}), R"({"Items":[]})");
}

TEST(JsonHelperTest, TextThatIsNoWrappedArrayGivesNothing) {
    engine::testing::LogCapture log;
    EXPECT_TRUE(JsonHelper::FromJson<ItemRecord>("[1, 2]").empty());
    EXPECT_TRUE(JsonHelper::FromJson<ItemRecord>(R"({"Items": 5})").empty());
    EXPECT_TRUE(JsonHelper::FromJson<ItemRecord>("{").empty());
    EXPECT_EQ(log.Count(engine::LogType::Warning), 3);
}

}  // namespace
