/*
 * Drives the options panel both through its own controls and through the UIOptions facade that
 * passes groups to it. The fixture spawns a panel and makes it the facade's controller; a group
 * added to the facade becomes an Option view under the panel's content, keyed by its title, with
 * one widget per usable descriptor. The tests cover replacing a group, registering without a
 * panel, zoom, scrolling, closing and odd descriptors. UIOptions is a singleton shared by the
 * tests, so the controller has to be detached after each one.
 */
#include "framework/debug/OptionsCtrl.h"

#include <vector>

#include "engine/platform/DebugPanel.h"
#include "framework/debug/UIOptions.h"
#include "tests/framework/debug/DebugFixture.h"

namespace debug_test {
namespace {

using namespace HyperFramework::CustomOptions;

class OptionsCtrlTest : public DebugTest {
protected:
    // The base set-up runs first so that the engine is ready for Spawn. If the template fails to
    // load, the fatal assertion leaves before a null panel is registered, and gtest skips the test
    // body.
    void SetUp() override {
        DebugTest::SetUp();
        panel = Spawn<OptionsCtrl>("Debug/OptionsPanel");
        ASSERT_TRUE(panel);
        UIOptions::Instance().SetController(panel);
    }
    // Detaches the panel while the engine is still up, in reverse order of SetUp, so the facade
    // does not carry this test's panel into the next one.
    void TearDown() override {
        UIOptions::Instance().SetController(nullptr);
        DebugTest::TearDown();
    }

    // A group with a single picker, starting at 1 in the range 0 to 3, with an apply button and a
    // callback that does nothing. Tests vary the title, which identifies the group, and the label,
    // which shows which descriptor a widget was built from.
    static OptionGroup Numeric(const std::string& title, const std::string& label) {
        return {title,
                {std::make_shared<NumericOption>(
                    label, 1, 0, 3, [](int) {}, "LOAD")}};
    }
    // Titles of the group views in their order on the panel.
    std::vector<std::string> Order() const {
        std::vector<std::string> titles;
        const engine::Transform& content = panel->contentRect()->transform();
        // Children without an Option component are passed over, so other objects under the content
        // do not disturb the comparison.
        for (int i = 0; i < content.childCount(); ++i)
            if (auto view = content.GetChild(i)->gameObject().GetComponent<Option>())
                titles.push_back(view->titleLabel()->text());
        return titles;
    }

    engine::Ptr<OptionsCtrl> panel;
};

TEST_F(OptionsCtrlTest, ReRegisteringAGroupKeepsOneViewInTheFirstPosition) {
    UIOptions::Instance().AddOption(Numeric("SAVED DATA", "a"));
    UIOptions::Instance().AddOption(Numeric("Unique levels", "Indexes (max: 3)"));
    UIOptions::Instance().AddOption(Numeric("Main Settings", "c"));
    Step();
    // A Ptr compares equal to nullptr once its object is destroyed, so keeping this one lets the
    // test see that the old view really went.
    const engine::Ptr<Option> first = panel->registeredOptions().at("Unique levels");

    // The middle group is the one replaced: a view that was merely appended again would end up
    // third and fail the order check. The new label, with 7 in place of 3, shows that the content
    // was rebuilt as well.
    UIOptions::Instance().AddOption(Numeric("Unique levels", "Indexes (max: 7)"));
    Step();
    EXPECT_EQ(first, nullptr);  // the old view is gone
    EXPECT_EQ(Order(), (std::vector<std::string>{"SAVED DATA", "Unique levels", "Main Settings"}));
    ASSERT_EQ(panel->registeredOptions().size(), 3u);
    const auto& widgets = panel->registeredOptions().at("Unique levels")->widgets();
    ASSERT_EQ(widgets.size(), 1u);
    auto* picker = dynamic_cast<Types::OptNum*>(widgets[0].get());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->label()->text(), "Indexes (max: 7)");
}

TEST_F(OptionsCtrlTest, GroupsAreDroppedWhileNoPanelExists) {
    // Without a controller the group is not queued for later: when the same panel is attached
    // again it is still empty.
    UIOptions::Instance().SetController(nullptr);
    UIOptions::Instance().AddOption(Numeric("Unique levels", "x"));
    UIOptions::Instance().SetController(panel);
    EXPECT_TRUE(panel->registeredOptions().empty());

    // A destroyed panel lets go of the facade; later groups go nowhere and nothing breaks.
    engine::Destroy(&panel->gameObject());
    Step();
    EXPECT_EQ(UIOptions::Instance().Controller(), nullptr);
    UIOptions::Instance().AddOption(Numeric("Unique levels", "x"));
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(OptionsCtrlTest, ZoomLabelAndContentScaleFollowTheSliderOnlyOnceItMoves) {
    // The label keeps the template's text until the slider moves, even though the scale is already
    // 1. Code that changes the start-up must not write the label early.
    const std::string templateText = panel->scalerLabel()->text();
    Step();
    EXPECT_FLOAT_EQ(panel->scale(), 1.0f);
    EXPECT_EQ(panel->scalerLabel()->text(), templateText);
    EXPECT_FLOAT_EQ(panel->contentRect()->transform().localScale().x, 1.0f);

    struct Case {
        float slider;
        const char* label;
        float scale;
    };
    // The scale is 1 + 2 * slider, so 0.25 gives 1.5 and 1.0 gives 3. The row for 0 comes last, so
    // that it is a real move back from 1.5 and not a repeat of the resting state.
    for (const Case& c : {Case{0.5f, "x2.0", 2.0f}, Case{1.0f, "x3.0", 3.0f}, Case{0.25f, "x1.5", 1.5f},
                          Case{0.0f, "x1.0", 1.0f}}) {
        panel->scalerSlider()->SetValue(c.slider);
        EXPECT_EQ(panel->scalerLabel()->text(), c.label) << c.slider;
        EXPECT_FLOAT_EQ(panel->contentRect()->transform().localScale().y, c.scale) << c.slider;
    }
}

TEST_F(OptionsCtrlTest, HorizontalScrollToggleStartsOffAndDrivesTheScrollView) {
    EXPECT_FALSE(panel->horScroll()->isOn());
    EXPECT_TRUE(panel->scrollRect()->horizontal());  // the template's setting until the toggle moves
    // Switching on changes nothing visible, since the scroll view was already horizontal. It is
    // there so that switching off is a real change, which then reaches the scroll view.
    panel->horScroll()->SetIsOn(true);
    EXPECT_TRUE(panel->scrollRect()->horizontal());
    panel->horScroll()->SetIsOn(false);
    EXPECT_FALSE(panel->scrollRect()->horizontal());
}

TEST_F(OptionsCtrlTest, BackShowsThePackagePanelLowersTheCanvasAndHidesThisPanel) {
    auto canvasGo = engine::GameObject::Create("Canvas");
    auto canvas = canvasGo->AddComponent<engine::Canvas>();
    // The canvas starts at the open order and the package panel starts hidden, so both checks
    // after the press can only pass if the back button changed them.
    canvas->SetSortingOrder(OptionsCtrl::kOpenSortingOrder);
    panel->SetCanvas(canvas);
    engine::DebugPanel::Instance().HidePanel();

    panel->backButton()->Press();
    EXPECT_TRUE(engine::DebugPanel::Instance().isPanelVisible());
    EXPECT_EQ(canvas->sortingOrder(), OptionsCtrl::kClosedSortingOrder);
    EXPECT_FALSE(panel->gameObject().activeSelf());

    // Groups still register while it is hidden, and show when it opens again.
    UIOptions::Instance().AddOption(Numeric("Unique levels", "x"));
    panel->gameObject().SetActive(true);
    Step();
    EXPECT_EQ(Order(), std::vector<std::string>{"Unique levels"});
}

// Kinds outside the four are skipped; a descriptor of another class than its kind names builds an
// empty widget with a warning.
class StrangeOption final : public IBaseOption {
public:
    explicit StrangeOption(int kind) : _kind(kind) {}
    // Passes the number through unchecked, so a descriptor can claim a kind that has no
    // enumerator, or one that belongs to another descriptor class.
    Types::OptionType Type() const override { return static_cast<Types::OptionType>(_kind); }

private:
    int _kind;
};

// Of the four entries, kind 7 and the null pointer are skipped and the BoolOption is built
// normally. The last one claims kind 0, the number picker, but is no NumericOption, so it yields
// an OptNum with nothing filled in. That makes two widgets, in list order and without gaps for the
// skipped ones.
TEST_F(OptionsCtrlTest, UnknownKindsAreSkippedAndMismatchedDescriptorsBuildNothing) {
    OptionGroup group{
        "G",
        {std::make_shared<StrangeOption>(7), std::make_shared<BoolOption>("b", true, [](bool) {}), nullptr,
         std::make_shared<StrangeOption>(0)}};
    UIOptions::Instance().AddOption(group);
    const auto view = panel->registeredOptions().at("G");
    EXPECT_EQ(view->countOptions(), 2);
    ASSERT_EQ(view->widgets().size(), 2u);
    EXPECT_TRUE(view->widgets()[0]->gameObject().GetComponent<Types::OptBool>());
    EXPECT_TRUE(view->widgets()[1]->gameObject().GetComponent<Types::OptNum>());
    EXPECT_TRUE(_log.Contains("no number descriptor"));
}

}  // namespace
}  // namespace debug_test
