/*
 * Feeds argument lists through DefineOptions into a fresh Options and checks both the outcome and
 * the stored values. Parse turns CLI11's exception into a string, so the table tests compare
 * whether that string is empty with each row's taken flag. The last test passes no arguments and
 * looks at the defaults.
 */
#include <CLI/CLI.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace gorvane {
namespace {

// Parses a command line the way main does; empty when it is taken, else CLI11's message.
std::string Parse(std::vector<std::string> args, Options& options) {
    CLI::App app;
    DefineOptions(app, options);
    std::reverse(args.begin(), args.end());  // CLI11 takes the arguments last first
    try {
        app.parse(args);
    } catch (const CLI::ParseError& e) {
        return e.what();
    }
    return {};
}

TEST(OptionsTest, SecondsTakesAnyFiniteNumberInRangeAndRefusesTheRestShortly) {
    struct Case {
        const char* text;
        bool taken;
    };
    // The accepted 1e9 and the refused 1e10 bracket the upper limit. 1e400 is too large for a
    // double, and nan compares false with every bound, so a check for too small or too large alone
    // would let it through.
    const Case cases[] = {{"30", true},    {"600000", true}, {"0", true},    {"2.5", true}, {"1e9", true},
                          {"nan", false},  {"NaN", false},   {"inf", false}, {"-1", false}, {"1e400", false},
                          {"1e10", false}, {"abc", false},   {"", false},    {"5s", false}, {"-inf", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Options options;
        const std::string error = Parse({"--seconds", c.text}, options);
        EXPECT_EQ(error.empty(), c.taken) << error;
        if (c.taken) {
            // An assertion here, because the next line dereferences the optional.
            ASSERT_TRUE(options.seconds.has_value());
            EXPECT_DOUBLE_EQ(*options.seconds, std::stod(c.text));
        } else {
            EXPECT_LT(error.size(), 120u) << error;
            // The largest double begins with the digits 179769, so finding them would mean the
            // message spells out that bound.
            EXPECT_EQ(error.find("179769"), std::string::npos) << error;
        }
    }
}

TEST(OptionsTest, AutoplayTakesAPositiveCountOfLevels) {
    struct Case {
        const char* text;
        bool taken;
    };
    // 99999999999 does not fit a 32-bit int, whose largest value is 2147483647, and 2.5 must be
    // refused, not cut down to 2.
    const Case cases[] = {{"3", true},       {"1", true},   {"500", true}, {"0", false},
                          {"-2", false},     {"x", false},  {"2.5", false}, {"", false},
                          {"99999999999", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Options options;
        const std::string error = Parse({"--autoplay", c.text}, options);
        EXPECT_EQ(error.empty(), c.taken) << error;
        // Checked for refused rows too: a bad count must leave the option unset.
        EXPECT_EQ(options.autoplay.has_value(), c.taken);
        if (c.taken) {
            EXPECT_EQ(*options.autoplay, std::stoi(c.text));
        }
    }
}

TEST(OptionsTest, TheEditorDataDefaultsToTheBuildsDataFolder) {
    Options options;
    EXPECT_EQ(Parse({}, options), "");
    EXPECT_TRUE(std::filesystem::exists(options.editorDataDir / "build.json")) << options.editorDataDir;
    EXPECT_FALSE(options.seconds.has_value());
    EXPECT_FALSE(options.autoplay.has_value()) << "the player plays unless told otherwise";
}

}  // namespace
}  // namespace gorvane
