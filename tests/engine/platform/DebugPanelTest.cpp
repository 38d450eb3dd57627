/*
 * Exercises the debug panel's registry of options: listing, invoking, setting from text, removing
 * and showing. Options reach their values through getter and setter lambdas over locals of the
 * test, so a change made through the panel can be read straight from the variable. The panel is a
 * single shared instance, and the tests count on finding it empty and disabled at their start.
 * Refused requests are judged by the return value together with the warnings in the captured log.
 */
#include <string>
#include <vector>

#include "engine/platform/DebugPanel.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class DebugPanelTest : public testing::EngineTest {
protected:
    DebugPanel& panel() { return DebugPanel::Instance(); }
};

// Categories keep the order in which they first appeared: Default comes second although its entry
// has sort order 0. Inside a category the sort order decides, so the index with 5 is listed before
// the action with 6, which was added earlier.
TEST_F(DebugPanelTest, EntriesListByCategoryThenSortOrder) {
    int env = 0;
    panel().AddOption(DebugOption::Action("Switch Eviroment", "Eviroment", 6, [] {}));
    panel().AddOption(DebugOption::Int(
        "Current Eviroment Index", "Eviroment", 5, [&] { return env; }, [&](int v) { env = v; }));
    panel().AddOption(DebugOption::Action("CUSTOM OPTIONS", "Default", 0, [] {}));
    bool autoDifficulty = true;
    panel().AddOption(DebugOption::Bool(
        "Auto Difficulty Selection", "Game Play", 1, [&] { return autoDifficulty; },
        [&](bool v) { autoDifficulty = v; }));
    // Actions are listed without a value; integers and booleans show what their getter returns at
    // the time of the call.
    EXPECT_EQ(panel().Describe(), (std::vector<std::string>{
                                      "Eviroment / Current Eviroment Index = 0",
                                      "Eviroment / Switch Eviroment",
                                      "Default / CUSTOM OPTIONS",
                                      "Game Play / Auto Difficulty Selection = True",
                                  }));
    EXPECT_EQ(panel().Categories(), (std::vector<std::string>{"Eviroment", "Default", "Game Play"}));
}

TEST_F(DebugPanelTest, InvokeRunsActionsFlipsBooleansAndSetsIntegers) {
    int opened = 0, index = 0;
    bool flag = false;
    panel().AddOption(DebugOption::Action("CUSTOM OPTIONS", "Default", 0, [&] { ++opened; }));
    panel().AddOption(DebugOption::Bool(
        "Flag", "Game Play", 1, [&] { return flag; }, [&](bool v) { flag = v; }));
    panel().AddOption(DebugOption::Int(
        "Index", "Merge", 2, [&] { return index; }, [&](int v) { index = v; }));

    EXPECT_TRUE(panel().Invoke("Default", "CUSTOM OPTIONS"));
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(panel().Invoke("Game Play", "Flag"));
    EXPECT_TRUE(flag);
    // Text sets a boolean outright where Invoke flips it, and "0" reads as false.
    EXPECT_TRUE(panel().SetValue("Game Play", "Flag", "0"));
    EXPECT_FALSE(flag);
    EXPECT_TRUE(panel().SetValue("Merge", "Index", "7"));
    EXPECT_EQ(index, 7);
    EXPECT_EQ(_log.Problems(), 0);
}

// Four requests, four warnings: an unknown name, an unknown category, a number with trailing
// characters, and Invoke on an integer, which has nothing to run or flip. "7x" must not be taken
// as 7.
TEST_F(DebugPanelTest, UnknownEntriesAndBadValuesWarnAndChangeNothing) {
    int index = 3;
    panel().AddOption(DebugOption::Int(
        "Index", "Merge", 2, [&] { return index; }, [&](int v) { index = v; }));
    EXPECT_FALSE(panel().Invoke("Merge", "Nope"));
    EXPECT_FALSE(panel().Invoke("Other", "Index"));
    EXPECT_FALSE(panel().SetValue("Merge", "Index", "7x"));
    EXPECT_FALSE(panel().Invoke("Merge", "Index"));
    EXPECT_EQ(index, 3);
    EXPECT_EQ(_log.Count(LogType::Warning), 4);
}

TEST_F(DebugPanelTest, RemovedEntriesDisappearAndAnActionMayRemoveItself) {
    // Declared ahead of the option because the action captures it by reference and the real id is
    // known only once AddOption returns.
    int id = 0;
    id = panel().AddOption(DebugOption::Action("Once", "Default", 0, [&] { panel().RemoveOption(id); }));
    const auto ids = panel().AddOptionContainer(
        {DebugOption::Action("A", "Merge", 1, [] {}), DebugOption::Action("B", "Merge", 2, [] {})});
    // The entry is removed while its own action is still running, and Invoke must still report
    // success.
    EXPECT_TRUE(panel().Invoke("Default", "Once"));
    EXPECT_EQ(panel().Find("Default", "Once"), nullptr);
    for (int i : ids)
        EXPECT_TRUE(panel().RemoveOption(i));
    // An id that has already been removed is refused.
    EXPECT_FALSE(panel().RemoveOption(ids[0]));
    EXPECT_TRUE(panel().Options().empty());
}

TEST_F(DebugPanelTest, PanelShowsAndHidesAndIsOffUntilEnabled) {
    EXPECT_FALSE(panel().enabled());
    panel().SetEnabled(true);
    EXPECT_TRUE(panel().enabled());
    std::vector<bool> seen;
    panel().panelVisibilityChanged.AddListener([&](bool v) { seen.push_back(v); });
    panel().ShowPanel();
    // A second show of a visible panel changes nothing, so listeners hear one true and one false.
    panel().ShowPanel();
    EXPECT_TRUE(panel().isPanelVisible());
    panel().HidePanel();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace engine
