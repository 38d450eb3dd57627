/*
 * Checks the on-screen log by writing through engine::Debug and reading back what the GUI recorded
 * in its last pass. A message is stored as soon as it is logged but drawn in the next pass, so
 * tests call Step between logging and looking. A press is handled during the following pass and
 * its effect is drawn one pass later, which is why the press tests step twice. Titles of errors
 * and exceptions are buttons until tapped and boxes afterwards, so the kind of an item tells
 * whether its entry is open.
 */
#include "framework/debug/ErrorLog.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Objects.h"
#include "engine/platform/ImGui.h"
#include "engine/render/Screen.h"
#include "tests/framework/debug/DebugFixture.h"

namespace debug_test {
namespace {

using engine::GuiItem;
using HyperFramework::ErrorLog;

class ErrorLogTest : public DebugTest {
protected:
    void SetUp() override {
        DebugTest::SetUp();
        console = Spawn<ErrorLog>("Debug/ErrorLog");
        ASSERT_TRUE(console);
        // Gives the new console a first frame before a test logs anything.
        Step();
    }
    engine::ImGuiSystem& gui() { return engine::ImGuiSystem::Instance(); }
    // The record of the last pass, as kind/text/style triples of the boxes and buttons.
    std::vector<std::string> Drawn() {
        // Keeps the order of drawing and leaves out the scroll and area records, so tests compare
        // just the visible items.
        std::vector<std::string> out;
        for (const GuiItem& i : gui().lastPass()) {
            if (i.kind == GuiItem::Kind::Box) out.push_back("box " + i.text + " | " + i.style);
            if (i.kind == GuiItem::Kind::Button) out.push_back("button " + i.text + " | " + i.style);
        }
        return out;
    }
    float ScrollY() {
        // Takes the first scroll view of the pass; -1 means that none was drawn.
        for (const GuiItem& i : gui().lastPass())
            if (i.kind == GuiItem::Kind::BeginScroll) return i.value;
        return -1;
    }

    engine::Ptr<ErrorLog> console;
};

TEST_F(ErrorLogTest, PlainLogLineShowsAtOnceAsLogOverItsText) {
    engine::Debug::Log("hello {0}", 7);
    Step();
    // The Clear Log button has an empty style, so its line ends right after the separator.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"box Log: | LogTitle", "box hello 7 | LogMess",
                                                 "button Clear Log | "}));
}

TEST_F(ErrorLogTest, ErrorsAndExceptionsShowCollapsedUntilTapped) {
    engine::Debug::LogError("bad {0}", "thing");
    engine::Debug::LogException(std::runtime_error("boom"));
    Step();
    ASSERT_EQ(console->messages().size(), 2u);
    const std::string errorTrace = console->messages()[0]->Message();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the logged text comes first and the trace follows.
    EXPECT_EQ(errorTrace.rfind("bad thing\nStack Trace:", 0), 0u) << errorTrace;
    const std::string exceptionTitle = console->messages()[1]->Title();
    EXPECT_NE(exceptionTitle.find("boom"), std::string::npos);
    // An exception carries its text in the title, so its message starts directly with the trace.
    EXPECT_EQ(console->messages()[1]->Message().rfind("\nStack Trace:", 0), 0u);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"button Error: | ErrorTitle",
                                                 "button " + exceptionTitle + " | ErrorTitle",
                                                 "button Clear Log | "}));
    for (const GuiItem& i : gui().lastPass()) {
        if (i.kind == GuiItem::Kind::Button && i.text == "Error:") {
            EXPECT_FALSE(i.expandWidth);
        }
    }

    ASSERT_TRUE(gui().Press(exceptionTitle));
    Step();  // the tap lands in this pass
    Step();  // and the next pass shows the entry open
    const std::vector<std::string> drawn = Drawn();
    // The untouched error button, the opened exception as a title box and a message box, and the
    // Clear Log button make four.
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0], "button Error: | ErrorTitle");
    EXPECT_EQ(drawn[1], "box " + exceptionTitle + " | ErrorTitle");
    EXPECT_EQ(drawn[2], "box " + console->messages()[1]->Message() + " | ErrorMess");
    Step();
    EXPECT_EQ(Drawn().size(), 4u);  // it stays open
}

TEST_F(ErrorLogTest, WarningsAndAssertionsAreNotListedButTheViewStillJumpsToTheEnd) {
    Step();
    EXPECT_EQ(ScrollY(), 0.0f);
    engine::Debug::LogWarning("careful");
    engine::Debug::Write(engine::LogType::Assert, "asserted");
    // Nothing is stored, yet the flag for new lines is raised, and that alone makes the view jump.
    EXPECT_TRUE(console->messages().empty());
    EXPECT_TRUE(console->hasNewLines());
    Step();  // this pass sets the jump
    Step();
    // The jump is made with an infinite scroll value, which is what the pass records.
    EXPECT_TRUE(std::isinf(ScrollY()) && ScrollY() > 0);
    EXPECT_FALSE(console->hasNewLines());
}

TEST_F(ErrorLogTest, ClearLogIsDrawnOnlyWhenThereIsSomethingToClear) {
    Step();
    EXPECT_FALSE(gui().Drew(GuiItem::Kind::Button, ErrorLog::kClearLog));
    engine::Debug::Log("one");
    Step();
    ASSERT_TRUE(gui().Drew(GuiItem::Kind::Button, ErrorLog::kClearLog));
    for (const GuiItem& i : gui().lastPass()) {
        if (i.text == ErrorLog::kClearLog) {
            EXPECT_FLOAT_EQ(i.rect.x, 2);
            EXPECT_FLOAT_EQ(i.rect.width, 74);
            EXPECT_FLOAT_EQ(i.rect.height, 23);
        }
    }
    // The press empties the list in the next pass, and the pass after that no longer draws the
    // button.
    ASSERT_TRUE(gui().Press(ErrorLog::kClearLog));
    Step();
    EXPECT_TRUE(console->messages().empty());
    Step();
    EXPECT_FALSE(gui().Drew(GuiItem::Kind::Button, ErrorLog::kClearLog));
}

TEST_F(ErrorLogTest, TheListKeepsOnlyTheNewestEntries) {
    engine::Debug::SetEcho(false);
    const int extra = 25;
    for (int i = 0; i < static_cast<int>(ErrorLog::kMaxMessages) + extra; ++i)
        engine::Debug::Log("line {0}", i);
    ASSERT_EQ(console->messages().size(), ErrorLog::kMaxMessages);
    EXPECT_EQ(console->messages().front()->Message(), "line " + std::to_string(extra));
    EXPECT_EQ(console->messages().back()->Message(),
              "line " + std::to_string(ErrorLog::kMaxMessages + extra - 1));
}

TEST_F(ErrorLogTest, DestroyedConsoleLeavesTheLogAndTheGui) {
    // Compared with the count before, not with a fixed number, since there may be other listeners
    // besides the console.
    const std::size_t withConsole = engine::Debug::logMessageReceived().size();
    engine::Destroy(&console->gameObject());
    Step();
    EXPECT_EQ(engine::Debug::logMessageReceived().size(), withConsole - 1);
    engine::Debug::Log("after");
    Step();
    EXPECT_FALSE(gui().Drew(GuiItem::Kind::Box, "Log:"));
}

TEST_F(ErrorLogTest, AreaCoversTheScreenBelowTheButtonStrip) {
    Step();
    for (const GuiItem& i : gui().lastPass()) {
        if (i.kind == GuiItem::Kind::BeginArea) {
            // The height is reduced by the same 25 that the top is moved down, so the area ends at
            // the bottom edge: a screen 600 high gives 575.
            EXPECT_FLOAT_EQ(i.rect.y, 25);
            EXPECT_FLOAT_EQ(i.rect.width, static_cast<float>(engine::Screen::width()));
            EXPECT_FLOAT_EQ(i.rect.height, static_cast<float>(engine::Screen::height()) - 25);
        }
    }
}

}  // namespace
}  // namespace debug_test
