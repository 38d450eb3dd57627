/*
 * Sends text commands to the debug console and compares the lines it answers. The fixture fills
 * both places the commands reach, the package's own panel and the custom option groups, with
 * callbacks that write to fixture fields, so a test can check the reply and the effect side by
 * side. Commands either run at once through DebugCommands::Run or are fed to DebugConsole, which
 * works through them over the frames. Custom options respond only while their panel is open, so
 * tests invoke its entry first.
 */
#include "framework/debug/DebugConsole.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/DebugPanel.h"
#include "framework/debug/DebugCommands.h"
#include "framework/debug/OptionsCtrl.h"
#include "framework/debug/UIOptions.h"
#include "tests/framework/debug/DebugFixture.h"

namespace debug_test {
namespace {

using namespace HyperFramework::CustomOptions;
using HyperFramework::DebugConsole;

// The panel as the sequencer sets it up: made hidden, handed to the facade, opened by the package's
// "CUSTOM OPTIONS" entry; a few groups of every kind.
class DebugConsoleTest : public DebugTest {
protected:
    void SetUp() override {
        DebugTest::SetUp();
        // The package panel is shared by the whole process, so old entries are cleared before this
        // test adds its own.
        auto& package = engine::DebugPanel::Instance();
        package.Clear();
        package.SetEnabled(true);
        panel = Spawn<OptionsCtrl>("Debug/OptionsPanel");
        ASSERT_TRUE(panel);
        // Tests rely on starting with the panel hidden: the listing says so, and option commands
        // are refused until it is opened.
        panel->gameObject().SetActive(false);
        UIOptions::Instance().SetController(panel);
        package.AddOption(engine::DebugOption::Action("CUSTOM OPTIONS", "Default", 0, [this] {
            engine::DebugPanel::Instance().HidePanel();
            panel->gameObject().SetActive(true);
        }));
        package.AddOption(engine::DebugOption::Int(
            "Coins Value", "Economy", 1, [this] { return coins; }, [this](int v) { coins = v; }));
        // This option carries an apply label, so a new value is held back until LOAD is pressed.
        // The slider and the toggle in the next group report a change at once.
        UIOptions::Instance().AddOption(
            {"Unique levels",
             {std::make_shared<NumericOption>(
                 "Indexes (max: 3)", 0, 0, 3, [this](int v) { loaded.push_back(v); }, "LOAD")}});
        UIOptions::Instance().AddOption(
            {"Main Settings",
             {std::make_shared<SliderOption>("Speed", 1, 0, 4, [this](float v) { speed = v; }),
              std::make_shared<BoolOption>("Auto", false, [this](bool v) { autoOn = v; })}});
        UIOptions::Instance().AddOption(
            {"SAVED DATA",
             {std::make_shared<ButtonsHorGroup>(std::vector<ButtonStr>{{"DELETE", [this] { ++deleted; }}})}});
        DebugConsole::Instance().SetOutput([this](const std::string& l) { printed.push_back(l); });
        Step();
    }
    void TearDown() override {
        // The facade outlives the test, so it must not keep pointing at this test's panel.
        UIOptions::Instance().SetController(nullptr);
        DebugTest::TearDown();
    }
    static std::vector<std::string> Run(const std::string& line) { return DebugCommands::Run(line); }
    bool Printed(const std::string& line) const {
        return std::find(printed.begin(), printed.end(), line) != printed.end();
    }

    engine::Ptr<OptionsCtrl> panel;
    int coins = 10;
    std::vector<int> loaded;
    // Begins outside the slider's range of 0 to 4, so a value passed to the callback cannot be
    // mistaken for the initial one.
    float speed = -1;
    bool autoOn = false;
    int deleted = 0;
    std::vector<std::string> printed;
};

TEST_F(DebugConsoleTest, ListShowsThePackageEntriesThenTheGroupsInPanelOrder) {
    // The form depends on the kind: an action shows just its title, a number its value, a slider
    // its value with two decimals and its range, and a button its label in brackets. An apply
    // label follows the range of its option.
    EXPECT_EQ(Run("list"), (std::vector<std::string>{
                               "debug panel (enabled, hidden):",
                               "  Default / CUSTOM OPTIONS",
                               "  Economy / Coins Value = 10",
                               "custom options (hidden):",
                               "  Unique levels / Indexes (max: 3) = 0 (0..3) [LOAD]",
                               "  Main Settings / Speed = 1.00 (0..4)",
                               "  Main Settings / Auto = False",
                               "  SAVED DATA / [DELETE]",
                           }));
}

TEST_F(DebugConsoleTest, PackageEntriesAreInvokedAndSetByTitle) {
    EXPECT_EQ(Run("set Economy / Coins Value = 250"),
              std::vector<std::string>{"Economy / Coins Value = 250"});
    EXPECT_EQ(coins, 250);
    // Text that is no number is named in the reply, and the 250 set before stays.
    EXPECT_EQ(Run("set Economy / Coins Value = lots"), std::vector<std::string>{"'lots' was not taken"});
    EXPECT_EQ(coins, 250);
    Run("invoke Default / CUSTOM OPTIONS");
    EXPECT_TRUE(panel->gameObject().activeSelf());
}

TEST_F(DebugConsoleTest, OptionsAreSetAndPressedOnlyWhileThePanelShows) {
    const std::vector<std::string> refused{
        "the custom options panel is hidden: invoke Default / CUSTOM OPTIONS first"};
    // While the panel is hidden, set and invoke both answer with the same hint, which names the
    // entry that opens it.
    EXPECT_EQ(Run("set Unique levels / Indexes (max: 3) = 2"), refused);
    EXPECT_EQ(Run("invoke SAVED DATA / DELETE"), refused);

    Run("invoke Default / CUSTOM OPTIONS");
    // 9 lies above the maximum of 3 and is clamped, so the reply shows 3 and the later LOAD hands
    // over 3.
    EXPECT_EQ(Run("set Unique levels / Indexes (max: 3) = 9"),
              std::vector<std::string>{"Unique levels / Indexes (max: 3) = 3 (0..3) [LOAD]"});
    EXPECT_TRUE(loaded.empty());  // waits for its apply button
    Run("invoke Unique levels / LOAD");
    EXPECT_EQ(loaded, std::vector<int>{3});

    EXPECT_EQ(Run("set Main Settings / Speed = 3"),
              std::vector<std::string>{"Main Settings / Speed = 3.00 (0..4)"});
    EXPECT_FLOAT_EQ(speed, 3.0f);
    Run("set Main Settings / Auto = true");
    EXPECT_TRUE(autoOn);
    EXPECT_EQ(Run("set Main Settings / Auto = maybe"),
              std::vector<std::string>{"'maybe' is not true or false"});
    Run("invoke SAVED DATA / DELETE");
    EXPECT_EQ(deleted, 1);

    // Each reply names what failed: a button missing from a known group, an unknown group, a line
    // without the separator, and an unknown command word.
    EXPECT_EQ(Run("invoke SAVED DATA / KEEP"), std::vector<std::string>{"no button 'KEEP' in 'SAVED DATA'"});
    EXPECT_EQ(Run("invoke Nothing / Here"), std::vector<std::string>{"no option group 'Nothing'"});
    EXPECT_EQ(Run("invoke no separator"), std::vector<std::string>{"usage: invoke <category> / <name>"});
    EXPECT_EQ(Run("dance"), std::vector<std::string>{"unknown command 'dance' (try help)"});

    // Going back undoes what the opening entry did: the options panel is hidden and the package
    // panel shows again.
    Run("back");
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_TRUE(engine::DebugPanel::Instance().isPanelVisible());
}

TEST_F(DebugConsoleTest, FedLinesRunOneAFrameAndWaitHoldsTheRest) {
    // The first line runs in the first step, and the wait then holds the third. After 6 steps in
    // all the value is still 1; after 36 the half second is over and it is 2.
    DebugConsole::Instance().Feed("set Economy / Coins Value = 1\nwait 0.5\nset Economy / Coins Value = 2\n");
    Step();
    EXPECT_EQ(coins, 1);
    Step(5);
    EXPECT_EQ(coins, 1);  // still waiting
    Step(30);
    EXPECT_EQ(coins, 2);
    EXPECT_TRUE(Printed("Economy / Coins Value = 2"));
}

TEST_F(DebugConsoleTest, TheLogConsolePrintsWhatItLists) {
    DebugConsole::Install(false, true);
    Step();
    engine::Debug::Log("hello");
    engine::Debug::LogWarning("quiet");
    engine::Debug::LogError("bad");
    Step();
    EXPECT_TRUE(Printed("console: Log: hello"));
    EXPECT_TRUE(Printed("console: [+] Error:"));
    // Three messages were logged but two are printed, since the warning is not listed. The error
    // appears as a collapsed title marked with [+].
    EXPECT_EQ(std::count_if(printed.begin(), printed.end(),
                            [](const std::string& l) { return l.starts_with("console:"); }),
              2);
    EXPECT_EQ(Run("console"), (std::vector<std::string>{"Log: hello", "[+] Error:"}));
    EXPECT_EQ(Run("clear"), std::vector<std::string>{"log console cleared"});
    EXPECT_TRUE(Run("console").empty());
}

}  // namespace
}  // namespace debug_test
