/*
 * Checks the UI elements through their public calls: rectangle geometry, images, text with sprite
 * tags, toggles, sliders, input fields and layout groups. The fixture makes one root canvas on a
 * 1080 by 1920 screen, and the tests hang elements below it, placed from their parent's centre.
 * Taps and drags go through the UI system in screen pixels, so Center() plus an element's offset
 * hits that element. Work that belongs to a frame, such as a changed resolution, a deferred
 * destroy or an automatic layout, is looked at after Step().
 */
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class UiElementsTest : public testing::UiTest {
protected:
    // The base SetUp must run first: it registers the UI types and sets the portrait size that the
    // canvas is measured against.
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    Ptr<Canvas> canvas;
};

TEST_F(UiElementsTest, RootCanvasCoversTheScreen) {
    auto rt = canvas->GetComponent<RectTransform>();
    EXPECT_EQ(rt->rect().size(), Vector2(1080, 1920));
    const auto corners = rt->GetWorldCorners();
    // Corners run from bottom-left by way of top-left to top-right, so index 0 is the origin and
    // index 2 holds the full screen size.
    EXPECT_EQ(corners[0], Vector3(0, 0, 0));
    EXPECT_EQ(corners[2], Vector3(1080, 1920, 0));
    Screen::SetResolution(1920, 1080);
    Step();
    EXPECT_EQ(rt->rect().size(), Vector2(1920, 1080));
    // The resolution is static state that outlives this test, so the portrait size is put back.
    Screen::SetResolution(1080, 1920);
}

TEST_F(UiElementsTest, AnchorsPivotAndOffsets) {
    auto go = MakeElement("Bar", Root(canvas), {0, 0}, {100, 50});
    auto rt = go->GetComponent<RectTransform>();
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({-40, 50});
    rt->SetAnchoredPosition({0, -10});
    // The anchors span the parent's top edge, so the width is 1080 - 40 = 1040 and x runs from 540
    // - 520 = 20 to 1060. The pivot is the top edge, 10 below 1920, so y runs from 1910 down to
    // 1860.
    EXPECT_EQ(rt->rect().size(), Vector2(1040, 50));
    const auto c = rt->GetWorldCorners();
    EXPECT_EQ(c[1], Vector3(20, 1910, 0));  // top-left
    EXPECT_EQ(c[3], Vector3(1060, 1860, 0));
    // Offsets are measured from the anchors: the lower left corner gives 20 - 0 = 20 and 1860 -
    // 1920 = -60, the upper right one 1060 - 1080 = -20 and 1910 - 1920 = -10.
    EXPECT_EQ(rt->offsetMin(), Vector2(20, -60));
    EXPECT_EQ(rt->offsetMax(), Vector2(-20, -10));
    // Setting one offset leaves the opposite corner where it is, so the size grows to 1080 - 20 =
    // 1060 by 60.
    rt->SetOffsetMax({0, 0});
    EXPECT_EQ(rt->rect().size(), Vector2(1060, 60));
}

// Rectangles remember their parent's rectangle component: moving to another parent, or the
// parent's component going away, must be seen at once.
TEST_F(UiElementsTest, StretchedRectFollowsANewParentAndALostParentRect) {
    auto wide = MakeElement("Wide", Root(canvas), {0, 0}, {800, 100});
    auto narrow = MakeElement("Narrow", Root(canvas), {0, 0}, {200, 100});
    auto bar = MakeElement("Bar", wide, {0, 0}, {0, 0});
    auto rt = bar->GetComponent<RectTransform>();
    // Full stretch with a zero size delta makes the bar exactly as large as its parent, so a stale
    // parent shows up as a wrong size.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    EXPECT_EQ(rt->rect().size(), Vector2(800, 100));
    bar->transform().SetParent(Ptr<Transform>(&narrow->transform()), false);
    EXPECT_EQ(rt->rect().size(), Vector2(200, 100));
    Destroy(narrow->GetComponent<RectTransform>());
    // Destroy is deferred, so the frame has to run before the parent rectangle is gone. The
    // anchors then have nothing to span, and only the zero size delta is left.
    Step();
    EXPECT_EQ(rt->rect().size(), Vector2(0, 0));
    // A graphic takes the rectangle its object already has instead of adding a second one.
    auto img = bar->AddComponent<Image>();
    EXPECT_EQ(img->rectTransform(), rt);
}

TEST_F(UiElementsTest, ImageFillAlphaAndGroupFade) {
    auto go = MakeElement("Health", Root(canvas), {0, 0}, {100, 10});
    auto img = go->AddComponent<Image>();
    img->SetType(ImageType::Filled);
    // Fill amounts are clamped to 0..1 when they are set, so 1.7 reads back as 1 and -1 as 0.
    img->SetFillAmount(1.7f);
    EXPECT_EQ(img->fillAmount(), 1);
    img->SetFillAmount(-1);
    EXPECT_EQ(img->fillAmount(), 0);
    img->SetAlpha(0.5f);
    // The group sits on the canvas object and fades what is below it: 0.5 of the image times 0.5
    // of the group gives 0.25.
    canvas->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(img->VisibleAlpha(), 0.25f);
    EXPECT_EQ(img->canvas(), canvas);
}

TEST_F(UiElementsTest, ImageNativeSizeNeedsASprite) {
    auto img = MakeElement("Icon", Root(canvas), {0, 0}, {10, 10})->AddComponent<Image>();
    // Without a sprite there is no size to take, so the call logs one warning instead.
    img->SetNativeSize();
    EXPECT_EQ(_log.Count(LogType::Warning), 1);
    img->SetSprite(Sprite::Create(Texture2D::Create(64, 32), Rect(0, 0, 64, 32)));
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->sizeDelta(), Vector2(64, 32));
}

// One row of the table: the text as set, the text left after parsing, and the sprite numbers in
// the order of their tags.
struct TagCase {
    const char* text;
    const char* parsed;
    std::vector<int> sprites;
};

TEST_F(UiElementsTest, TextSpriteTagsAreParsed) {
    auto label = MakeElement("Label", Root(canvas), {0, 0}, {10, 10})->AddComponent<Text>();
    const std::string g(1, Text::kSpriteGlyph);
    // A sprite tag, quoted or not, becomes the single character 0x1a and its number is kept aside.
    // Colour tags vanish, and a lone < that opens no tag stays.
    const TagCase cases[] = {
        {"LEVEL 12", "LEVEL 12", {}},
        {"<sprite=0> 150", "\x1a 150", {0}},
        {"+5<sprite=3><sprite=\"1\">", "+5\x1a\x1a", {3, 1}},
        {"<color=#FF0000>x2</color>", "x2", {}},
        {"a < b", "a < b", {}},
    };
    for (const TagCase& c : cases) {
        label->SetText(c.text);
        // text() still gives the input with its tags; parsing shows only in parsedText() and
        // spriteIndices().
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->parsedText(), c.parsed) << c.text;
        EXPECT_EQ(label->spriteIndices(), c.sprites) << c.text;
    }
}

TEST_F(UiElementsTest, ToggleAndSliderEvents) {
    auto tgo = MakeElement("Toggle", Root(canvas), {0, 300}, {100, 100});
    tgo->AddComponent<Image>();
    auto toggle = tgo->AddComponent<Toggle>();
    std::vector<bool> seen;
    toggle->onValueChanged().AddListener([&](bool v) { seen.push_back(v); });
    // Starting from off, without a call, makes the first tap a change to on.
    toggle->SetIsOnWithoutNotify(false);
    ui().Tap(Center() + Vector2{0, 300});
    ui().Tap(Center() + Vector2{0, 300});
    // The second tap has already turned it off, so this sets the same value and adds no third
    // entry.
    toggle->SetIsOn(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    auto sgo = MakeElement("Slider", Root(canvas), {0, 0}, {400, 40});
    sgo->AddComponent<Image>();
    auto slider = sgo->AddComponent<Slider>();
    std::vector<float> values;
    slider->onValueChanged().AddListener([&](float v) { values.push_back(v); });
    // The slider is 400 wide around the centre, so ending 100 to the right of it gives (100 + 200)
    // / 400 = 0.75.
    ui().Drag(Center() + Vector2{-200, 0}, Center() + Vector2{100, 0}, 2);
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    EXPECT_FALSE(values.empty());
    slider->SetValueWithoutNotify(0.1f);
    // A value above the range is cut to its upper end, which is 1 here.
    slider->SetValue(7);
    EXPECT_EQ(slider->value(), 1);
}

TEST_F(UiElementsTest, AToggleGroupKeepsOneToggleOnAndSendsTheOffsFirst) {
    auto group = Root(canvas)->AddComponent<ToggleGroup>();
    std::vector<std::string> seen;
    std::vector<Ptr<Toggle>> toggles;
    for (int i = 0; i < 3; ++i) {
        // The tabs are 100 wide and 200 apart, so the taps below each land on one tab.
        auto go = MakeElement("Tab", Root(canvas), {-200.0f + 200.0f * static_cast<float>(i), 0}, {100, 100});
        go->AddComponent<Image>();
        auto toggle = go->AddComponent<Toggle>();
        toggle->SetIsOnWithoutNotify(false);
        toggle->SetGroup(group);
        toggle->onValueChanged().AddListener(
            [&seen, i](bool on) { seen.push_back(std::to_string(i) + (on ? " on" : " off")); });
        toggles.push_back(toggle);
    }
    ui().Tap(Center() + Vector2{-200, 0});
    // Turning tab 2 on makes the group turn tab 0 off, and that call comes first, so listeners
    // hear of the loss before the gain.
    ui().Tap(Center() + Vector2{200, 0});
    EXPECT_EQ(seen, (std::vector<std::string>{"0 on", "0 off", "2 on"}));
    ui().Tap(Center() + Vector2{200, 0});
    EXPECT_TRUE(toggles[2]->isOn()) << "a tap does not turn the one on toggle of the group off";
    group->SetAllowSwitchOff(true);
    ui().Tap(Center() + Vector2{200, 0});
    EXPECT_FALSE(group->AnyTogglesOn());
    // A toggle destroyed while in the group is forgotten, not called.
    engine::DestroyImmediate(&toggles[0]->gameObject());
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(seen.back(), "1 on");
}

TEST_F(UiElementsTest, InputFieldReportsEndOfEditing) {
    auto field = MakeElement("Input", Root(canvas), {0, 0}, {100, 40})->AddComponent<InputField>();
    std::string got = "-";
    field->onEndEdit().AddListener([&](const std::string& s) { got = s; });
    // Typing also ends the edit, so the listener has run by the time Type returns. The "-" would
    // remain if it had not.
    field->Type("9");
    EXPECT_EQ(got, "9");
    EXPECT_EQ(field->text(), "9");
}

TEST_F(UiElementsTest, VerticalLayoutStacksActiveChildrenFromTheTop) {
    auto content = MakeElement("Content", Root(canvas), {0, 0}, {400, 1000});
    auto layout = content->AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(10);
    auto a = MakeElement("a", content, {0, 0}, {400, 100});
    auto hidden = MakeElement("hidden", content, {0, 0}, {400, 100});
    hidden->SetActive(false);
    auto b = MakeElement("b", content, {0, 0}, {400, 50});
    // Positions count from the content's centre, so its top edge is at 500. The hidden child takes
    // neither height nor spacing: b's centre is 500 - 100 - 10 - 25 = 365.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*content->GetComponent<RectTransform>());
    EXPECT_EQ(a->transform().localPosition().y, 500 - 50);
    EXPECT_EQ(b->transform().localPosition().y, 500 - 100 - 10 - 25);
}

TEST_F(UiElementsTest, HorizontalLayoutRowsChildrenFromTheLeftEveryFrame) {
    auto row = MakeElement("Row", Root(canvas), {0, 0}, {1000, 100});
    auto layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(20);
    auto a = MakeElement("a", row, {0, 0}, {100, 100});
    auto b = MakeElement("b", row, {0, 0}, {60, 100});
    Step();  // laid out in the frame, without an explicit rebuild
    // The left edge is at -500, so a's centre is at -450 and b's at -500 + 100 + 20 + 30 = -350.
    EXPECT_EQ(a->transform().localPosition().x, -500 + 50);
    EXPECT_EQ(b->transform().localPosition().x, -500 + 100 + 20 + 30);
    // A child that is switched off gives up its width and its spacing, so b moves to the left edge
    // on the next frame.
    a->SetActive(false);
    Step();
    EXPECT_EQ(b->transform().localPosition().x, -500 + 30);
}

TEST_F(UiElementsTest, RegisteredUnderDataNames) {
    // Lookup goes by the text of the name, so renaming a registration gives null here. The
    // fixture's SetUp did the registering.
    for (const char* name : {"Canvas", "Image", "Text", "Button", "Toggle", "Slider", "FloatingJoystick"})
        EXPECT_NE(ComponentRegistry::Find(name), nullptr) << name;
}

}  // namespace
}  // namespace engine
