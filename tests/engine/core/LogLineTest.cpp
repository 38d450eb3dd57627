// Log lines are formatted into buffers kept between lines; these are the ways a kept buffer goes wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "tests/support/EngineTest.h"

namespace {

// Logs while it is itself being formatted into a line.
struct Chatty {
    int value = 0;
};

}  // namespace

template <>
struct fmt::formatter<Chatty> : fmt::formatter<int> {
    auto format(const Chatty& c, fmt::format_context& ctx) const {
        engine::Debug::Log("inner {}", c.value * 2);
        return fmt::formatter<int>::format(c.value, ctx);
    }
};

namespace engine {
namespace {

class LogLineTest : public testing::EngineTest {
protected:
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& e : _log.entries())
            out.push_back(e.condition);
        return out;
    }
};

TEST_F(LogLineTest, LongLinesComeOutWholeAndLeaveNothingForTheNext) {
    const std::string longText(10000, 'w');
    Debug::Log("start {} end", longText);
    Debug::Log("short {}", 1);
    Debug::LogWarning("{}", std::string(600, 'z'));
    Debug::Log("");
    ASSERT_EQ(_log.entries().size(), 4u);
    EXPECT_EQ(_log.entries()[0].condition, "start " + longText + " end");
    EXPECT_EQ(_log.entries()[1].condition, "short 1");
    EXPECT_EQ(_log.entries()[2].condition, std::string(600, 'z'));
    EXPECT_EQ(_log.entries()[2].type, LogType::Warning);
    EXPECT_EQ(_log.entries()[3].condition, "");
}

// A listener that logs gets its own line through; the entry the outer call handed out is not written over.
TEST_F(LogLineTest, AListenerThatLogsLeavesTheLineItWasGivenIntact) {
    std::vector<std::string> seenAfter;
    int depth = 0;
    Delegate<void(const LogEntry&)> listener([&](const LogEntry& e) {
        if (depth > 2) return;
        ++depth;
        Debug::LogError("nested {} of a much longer text than the first one", depth);
        seenAfter.push_back(e.condition);
        --depth;
    });
    Debug::logMessageReceived().AddListener(listener);
    Debug::Log("outer {}", 7);
    Debug::logMessageReceived().RemoveListener(listener);
    const std::string tail = " of a much longer text than the first one";
    EXPECT_EQ(seenAfter, (std::vector<std::string>{"nested 2" + tail, "nested 1" + tail, "outer 7"}));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"outer 7", "nested 1" + tail, "nested 2" + tail,
                                                 "nested 3" + tail}));
    EXPECT_EQ(_log.Count(LogType::Error), 3);
}

TEST_F(LogLineTest, AnArgumentThatLogsWhileFormattedLeavesTheOuterLineWhole) {
    Debug::Log("before {} after", Chatty{21});
    EXPECT_EQ(Texts(), (std::vector<std::string>{"inner 42", "before 21 after"}));
}

}  // namespace
}  // namespace engine
