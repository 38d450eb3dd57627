/*
 * Compares the text that AnalyticsLine writes by hand with what the nlohmann JSON library produces
 * for the same event, arguments and time. Expected makes the library's text and Built drives the
 * line object through Begin, Add and End, so a test case is just data passed to both. Input the
 * library refuses, text that is not UTF-8, is checked by parsing the built line back instead. Line
 * objects are reused between cases to show that no state carries over.
 */
#include "engine/platform/AnalyticsLine.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;
using Arg = std::variant<int, std::string>;

// The line as the JSON library writes the same object: readers and the soak compare texts.
std::string Expected(const std::string& event, const std::vector<Arg>& args, float time) {
    // An explicit array, so that no arguments give [] and not null.
    Json array = Json::array();
    for (const Arg& a : args)
        std::visit([&](const auto& v) { array.push_back(v); }, a);
    // The library keeps object keys sorted, so the text runs args, event, time whatever the order
    // here. It stores the float as a double, which is why 1.0166667 is written with all the digits
    // of the widened value.
    return Json{{"event", event}, {"args", array}, {"time", time}}.dump();
}

// The arguments go in before the event name, which End takes together with the time; this matches
// the sorted key order. The result is a copy, so it survives the next Begin on the same line.
std::string Built(engine::AnalyticsLine& line, const std::string& event, const std::vector<Arg>& args,
                  float time) {
    line.Begin();
    for (const Arg& a : args)
        std::visit([&](const auto& v) { line.Add(v); }, a);
    line.End(event, time);
    return std::string(line.Text());
}

TEST(AnalyticsLineTest, WritesTheSameTextAsTheJsonLibrary) {
    struct Case {
        const char* what;
        std::string event;
        std::vector<Arg> args;
        float time;
    };
    const std::vector<Case> cases = {
        {"no arguments", "trackChunkFailed", {}, 0.0f},
        {"integers at their limits", "trackLevelFailed", {INT_MIN, INT_MAX}, 1.0166667699813843f},
        {"a whole number of seconds", "trackLevelCompleted", {1, 0}, 60.0f},
        {"a long run", "trackEvent", {std::string("x")}, 10001.83984375f},
        {"a tiny time", "trackEvent", {std::string("x")}, 1e-7f},
        {"a huge time", "trackEvent", {std::string("x")}, 3e30f},
        {"an empty text", "trackRewardedOffer", {std::string("multyply_coins"), std::string()}, 61.3f},
        {"quotes, slashes and control bytes", "trackLevelStarted",
         {std::string("level"), 2, 0, std::string("{\n\t\"Items\": \"a\\b\"\r\b\f\x01\x1f\x7f /\"}")}, 15.1f},
        {"UTF-8 of every length", "trackEvent", {std::string("\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x90\x99")}, 2.5f},
        {"a text longer than any kept room", "trackEvent", {std::string(5000, 'q')}, 3.0f},
    };
    engine::AnalyticsLine line;
    // One line object for all: a longer line before a shorter one must leave nothing behind.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case& c : cases) {
            EXPECT_EQ(Built(line, c.event, c.args, c.time), Expected(c.event, c.args, c.time)) << c.what;
            EXPECT_FALSE(line.Replaced()) << c.what;
            // Args must be the bare array part of the line; parsing and dumping again gives the
            // library's spelling of it.
            EXPECT_EQ(std::string(line.Args()), Json::parse(line.Text())["args"].dump()) << c.what;
        }
    }
}

TEST(AnalyticsLineTest, TimeThatIsNotANumberStillMakesALineThatReads) {
    engine::AnalyticsLine line;
    // JSON has no spelling for NaN or infinity, and the library writes null for both.
    for (const float t : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        const std::string text = Built(line, "trackEvent", {}, t);
        EXPECT_EQ(text, Expected("trackEvent", {}, t));
        EXPECT_TRUE(Json::parse(text)["time"].is_null());
    }
}

// The JSON library throws on these; a line must still be written, and still be valid JSON.
TEST(AnalyticsLineTest, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    struct Case {
        const char* what;
        std::string text;
        std::string reads;
    };
    // U+FFFD, the replacement character, in UTF-8.
    const std::string r = "\xEF\xBF\xBD";
    // One replacement stands for each rejected byte, not for each broken sequence: E2 82 cut short
    // gives two, F4 90 80 80 gives four. The first text is split into two literals because the hex
    // escape would otherwise take the b as another digit.
    const std::vector<Case> cases = {
        {"a lone continuation byte", "a\x80" "b", "a" + r + "b"},
        {"a sequence cut short at the end", "ok\xE2\x82", "ok" + r + r},
        {"an overlong slash", "\xC0\xAF", r + r},
        {"an overlong three-byte form", "\xE0\x80\xAF", r + r + r},
        {"a surrogate", "\xED\xA0\x80", r + r + r},
        {"past the last code point", "\xF4\x90\x80\x80", r + r + r + r},
        {"a byte no UTF-8 has", "\xFF", r},
    };
    engine::AnalyticsLine line;
    for (const Case& c : cases) {
        const std::string text = Built(line, "trackEvent", {c.text}, 1.0f);
        EXPECT_TRUE(line.Replaced()) << c.what;
        // Parsing without exceptions turns bad JSON into a discarded value, so the failure can
        // name the case and show the text.
        const Json parsed = Json::parse(text, nullptr, false);
        ASSERT_FALSE(parsed.is_discarded()) << c.what << ": " << text;
        EXPECT_EQ(parsed["args"][0].get<std::string>(), c.reads) << c.what;
    }
    Built(line, "trackEvent", {std::string("clean")}, 1.0f);
    EXPECT_FALSE(line.Replaced()) << "each line starts clean";
}

}  // namespace
