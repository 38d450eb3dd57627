/*
 * Exercises the four option widgets (number picker, slider, toggle and button row) through their
 * UI parts, as a user would. Each test spawns a widget from its template, calls Build with a
 * descriptor, then presses, types or drags and compares what is shown with what the descriptor's
 * callback received. The tests pin down when a callback runs: the toggle stays silent on Build,
 * and the picker waits if it has an apply button. The last test checks that destroyed widgets
 * leave no listeners behind.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/debug/OptBool.h"
#include "framework/debug/OptBtns.h"
#include "framework/debug/OptNum.h"
#include "framework/debug/OptSlider.h"
#include "tests/framework/debug/DebugFixture.h"

namespace debug_test {
namespace {

using namespace HyperFramework::CustomOptions;
using Types::OptBool;
using Types::OptBtns;
using Types::OptNum;
using Types::OptSlider;

class OptWidgetsTest : public DebugTest {
protected:
    // Builds a picker whose callback appends to reported, so a test can read back each value in
    // order. An empty apply text leaves the apply button inactive and changes are reported
    // directly; any other text becomes the button's caption and holds reports back until it is
    // pressed.
    engine::Ptr<OptNum> Picker(int start, int min, int max, std::string apply) {
        auto w = Spawn<OptNum>("Debug/OptNum");
        w->Build(std::make_shared<NumericOption>(
            "Indexes", start, min, max, [this](int v) { reported.push_back(v); }, std::move(apply)));
        return w;
    }
    std::vector<int> reported;
};

TEST_F(OptWidgetsTest, PickerStepsStopAtItsBoundsAndTypedTextIsClamped) {
    auto w = Picker(5, 0, 5, "");
    EXPECT_FALSE(w->rightBtn()->interactable());
    EXPECT_TRUE(w->leftBtn()->interactable());
    EXPECT_EQ(w->inputField()->text(), "5");

    struct Case {
        const char* typed;
        const char* shown;
    };
    // Each row starts from the value the previous one left. Surrounding blanks and a plus sign are
    // accepted, and 99999999999, too large for a 32-bit int, is clamped to 5 instead of being
    // rejected. Empty text gives 0, which here is also the lower bound, so the row does not tell
    // those two apart.
    for (const Case& c : {Case{"9", "5"}, Case{"", "0"}, Case{"3", "3"}, Case{" 4 ", "4"}, Case{"-7", "0"},
                          Case{"+2", "2"}, Case{"99999999999", "5"}, Case{"-99999999999", "0"}}) {
        w->inputField()->Type(c.typed);
        EXPECT_EQ(w->inputField()->text(), c.shown) << '"' << c.typed << '"';
        EXPECT_EQ(w->currValue(), std::stoi(c.shown)) << '"' << c.typed << '"';
    }
    // The last row leaves the value at 0, the lower bound, so the buttons are now the reverse of
    // how they began at 5.
    EXPECT_FALSE(w->leftBtn()->interactable());
    EXPECT_TRUE(w->rightBtn()->interactable());
}

TEST_F(OptWidgetsTest, PickerKeepsItsValueWhenTheTextIsNotANumber) {
    auto w = Picker(2, 0, 5, "");
    // Text must be a number as a whole: "3x" is not read as 3, nor "1.5" as 1. A lone space is
    // refused too, although empty text is accepted as 0. After a refusal the field goes back to
    // showing the kept value.
    for (const char* typed : {"abc", "3x", "1.5", "--1", " "}) {
        w->inputField()->Type(typed);
        EXPECT_EQ(w->currValue(), 2) << typed;
        EXPECT_EQ(w->inputField()->text(), "2") << typed;
    }
    EXPECT_TRUE(_log.Contains("'abc' is not a whole number; 2 stays"));
}

TEST_F(OptWidgetsTest, PickerWithAnApplyButtonReportsOnlyWhenApplied) {
    auto w = Picker(1, 0, 3, "LOAD");
    EXPECT_TRUE(w->applyBtn()->gameObject().activeSelf());
    EXPECT_EQ(w->applyBtn()->transform().GetChild(0)->gameObject().GetComponent<engine::Text>()->text(),
              "LOAD");
    // The steps go 1, 2, 3, 2 and the typed text makes it 3. None of these is reported, and the
    // apply press then delivers just the current value, not the history.
    w->rightBtn()->Press();
    w->rightBtn()->Press();
    w->leftBtn()->Press();
    w->inputField()->Type("3");
    EXPECT_TRUE(reported.empty());
    w->applyBtn()->Press();
    EXPECT_EQ(reported, std::vector<int>{3});
}

TEST_F(OptWidgetsTest, PickerWithoutAnApplyButtonReportsEveryChangeClamped) {
    auto w = Picker(4, 0, 5, "");
    EXPECT_FALSE(w->applyBtn()->gameObject().activeSelf());
    w->rightBtn()->Press();
    w->rightBtn()->Press();  // not interactable at the top: a tap does nothing
    w->inputField()->Type("12");
    w->leftBtn()->Press();
    // The first press gives 5 and the second gives nothing. Typing 12 is clamped to 5 and reported
    // again even though the value did not change, then the left button gives 4.
    EXPECT_EQ(reported, (std::vector<int>{5, 5, 4}));
}

TEST_F(OptWidgetsTest, SliderMapsOntoItsSpanWhicheverWayItIsGiven) {
    std::vector<float> values;
    auto w = Spawn<OptSlider>("Debug/OptSlider");
    // The arguments are start, then the two ends of the span, here given high end first. The
    // slider still runs from 0 at the left to 10 at the right, so position 0.75 reads 7.50.
    w->Build(std::make_shared<SliderOption>("Speed", 20, 10, 0, [&](float v) { values.push_back(v); }));
    EXPECT_EQ(w->label()->text(), "Speed");
    EXPECT_FLOAT_EQ(w->slider()->value(), 1.0f);  // the start is clamped to the span's top
    EXPECT_EQ(w->viewResultField()->text(), "10.00");
    w->slider()->SetValue(0.75f);
    EXPECT_EQ(w->viewResultField()->text(), "7.50");
    // The 10.0 comes from Build, before the test has moved the slider, so a slider reports its
    // start when that moves it away from its resting position. The toggle does not report its
    // start.
    EXPECT_EQ(values, (std::vector<float>{10.0f, 7.5f}));
}

TEST_F(OptWidgetsTest, SliderWithAZeroSpanNeverDividesByZero) {
    std::vector<float> values;
    auto w = Spawn<OptSlider>("Debug/OptSlider");
    w->Build(std::make_shared<SliderOption>("Fixed", 3, 3, 3, [&](float v) { values.push_back(v); }));
    // With both ends at 3 the span is 0, and working out the position as offset over span would be
    // 0/0, a NaN. The position is 0 instead, and wherever the slider is moved the value stays 3.
    EXPECT_TRUE(std::isfinite(w->slider()->value()));
    EXPECT_FLOAT_EQ(w->slider()->value(), 0.0f);
    w->slider()->SetValue(0.6f);
    EXPECT_EQ(w->viewResultField()->text(), "3.00");
    ASSERT_EQ(values.size(), 1u);
    EXPECT_FLOAT_EQ(values[0], 3.0f);
}

TEST_F(OptWidgetsTest, ToggleShowsItsStartWithoutReportingThenReportsChanges) {
    std::vector<bool> values;
    auto w = Spawn<OptBool>("Debug/OptBool");
    w->Build(std::make_shared<BoolOption>("Auto", true, [&](bool v) { values.push_back(v); }));
    EXPECT_TRUE(w->toggle()->isOn());
    EXPECT_EQ(w->label()->text(), "Auto");
    EXPECT_TRUE(values.empty());
    w->toggle()->SetIsOn(false);
    EXPECT_EQ(values, std::vector<bool>{false});
}

TEST_F(OptWidgetsTest, ButtonRowHoldsExactlyTheGivenButtonsInOrder) {
    std::vector<std::string> clicks;
    auto w = Spawn<OptBtns>("Debug/OptBtns");
    std::vector<ButtonStr> buttons;
    // The handlers outlive the loop. They copy name, a pointer to a string literal that stays
    // valid, and refer to clicks, which lives until the test ends.
    for (const char* name : {"DELETE", "RESET", "QUIT"})
        buttons.push_back({name, [&clicks, name] { clicks.emplace_back(name); }});
    w->Build(std::make_shared<ButtonsHorGroup>(std::move(buttons)));
    Step();
    const engine::Transform& row = w->transform();
    // An exact count after a full frame shows that the row holds the given buttons and no leftover
    // child of the template.
    ASSERT_EQ(row.childCount(), 3);
    std::vector<std::string> captions;
    for (int i = 0; i < row.childCount(); ++i)
        captions.push_back(row.GetChild(i)->GetChild(0)->gameObject().GetComponent<engine::Text>()->text());
    EXPECT_EQ(captions, (std::vector<std::string>{"DELETE", "RESET", "QUIT"}));
    row.GetChild(1)->gameObject().GetComponent<engine::Button>()->Press();
    EXPECT_EQ(clicks, std::vector<std::string>{"RESET"});
}

TEST_F(OptWidgetsTest, DestroyedWidgetsTakeTheirHandlersOff) {
    auto slider = Spawn<OptSlider>("Debug/OptSlider");
    slider->Build(std::make_shared<SliderOption>("s", 0, 0, 1, [](float) {}));
    auto toggle = Spawn<OptBool>("Debug/OptBool");
    toggle->Build(std::make_shared<BoolOption>("b", false, [](bool) {}));
    auto picker = Picker(0, 0, 1, "GO");
    // The UI parts are fetched first because the widgets cannot be asked once they are gone.
    // Destroy is given the widget component, not its game object, so these parts survive and their
    // listener counts can still be read.
    const auto sliderUi = slider->slider();
    const auto toggleUi = toggle->toggle();
    const auto input = picker->inputField();
    const auto apply = picker->applyBtn();
    // A count of 1 beforehand shows that the later 0 means a handler was removed, not that none
    // was ever added.
    EXPECT_EQ(sliderUi->onValueChanged().listenerCount(), 1);
    EXPECT_EQ(input->onEndEdit().listenerCount(), 1);

    engine::Destroy(slider.get());
    engine::Destroy(toggle.get());
    engine::Destroy(picker.get());
    Step();
    EXPECT_EQ(sliderUi->onValueChanged().listenerCount(), 0);
    EXPECT_EQ(toggleUi->onValueChanged().listenerCount(), 0);
    EXPECT_EQ(input->onEndEdit().listenerCount(), 0);
    EXPECT_EQ(apply->onClick().listenerCount(), 0);
}

}  // namespace
}  // namespace debug_test
