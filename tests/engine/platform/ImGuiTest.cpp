/*
 * Tests the immediate-mode GUI through what a pass records and how pressed labels reach the
 * drawing code. A handler runs during each stepped frame and its calls fill lastPass, which Drew
 * searches by kind and text. Press takes the label of something drawn and is answered in the
 * following pass, when the matching Button or Toggle call reports it. That is why the tests draw
 * once before pressing and step again before checking the effect.
 */
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/platform/ImGui.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// A small console: a list of lines with a clear button, drawn each pass.
class Console : public Behaviour {
public:
    void Awake() override { ImGuiSystem::Instance().AddHandler(Delegate<void()>(this, &Console::OnGUI)); }
    // Runs through lines and collapsed by the same index, so both must have the same length. A
    // collapsed line is a button that expands it when pressed; an expanded one is a box.
    void OnGUI() {
        GUILayout::BeginArea(Rect(0, 25, 1080, 1895));
        scroll = GUILayout::BeginScrollView(scroll);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (collapsed[i]) {
                if (GUILayout::Button(lines[i], nullptr, {GUILayout::ExpandWidth(false)}))
                    collapsed[i] = false;
            } else {
                GUILayout::BeginHorizontal();
                GUILayout::Box(lines[i]);
                GUILayout::EndHorizontal();
            }
            GUILayout::Space(10);
        }
        GUILayout::EndScrollView();
        GUILayout::EndArea();
        // Comes after the loop, so clearing cannot pull entries from under it, and both vectors
        // are emptied together to keep their lengths equal. With no lines the button is not drawn
        // at all.
        if (!lines.empty() && GUI::Button(Rect(2, 2, 74, 23), "Clear Log")) {
            lines.clear();
            collapsed.clear();
        }
    }
    std::vector<std::string> lines;
    std::vector<bool> collapsed;
    Vector2 scroll{0, 0};
};

class ImGuiTest : public testing::EngineTest {};

TEST_F(ImGuiTest, PassRecordsWhatWasDrawnAtTheEndOfTheFrame) {
    auto console = GameObject::Create("console")->AddComponent<Console>();
    console->lines = {"Error:", "Log:"};
    console->collapsed = {true, false};
    Step();
    ImGuiSystem& gui = ImGuiSystem::Instance();
    EXPECT_TRUE(gui.Drew(GuiItem::Kind::Button, "Error:"));
    EXPECT_TRUE(gui.Drew(GuiItem::Kind::Box, "Log:"));
    EXPECT_TRUE(gui.Drew(GuiItem::Kind::Button, "Clear Log"));
    const auto& items = gui.lastPass();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front().kind, GuiItem::Kind::BeginArea);
    EXPECT_EQ(items.front().rect, Rect(0, 25, 1080, 1895));
    for (const GuiItem& i : items)
        if (i.text == "Error:") {
            EXPECT_FALSE(i.expandWidth);
            // Two open groups, the area and the scroll view, enclose the button.
            EXPECT_EQ(i.depth, 2);
        }
}

TEST_F(ImGuiTest, PressingAButtonByLabelActsInTheNextPass) {
    auto console = GameObject::Create("console")->AddComponent<Console>();
    console->lines = {"Boom"};
    console->collapsed = {true};
    Step();
    ImGuiSystem& gui = ImGuiSystem::Instance();
    EXPECT_TRUE(gui.Press("Boom"));
    Step();
    // The pass that sees the press has already drawn the line as a button, so only the flag has
    // changed yet.
    EXPECT_FALSE(console->collapsed[0]);
    Step();  // the expanded entry draws from the next pass on
    EXPECT_TRUE(gui.Drew(GuiItem::Kind::Box, "Boom"));
    EXPECT_FALSE(gui.Drew(GuiItem::Kind::Button, "Boom"));

    EXPECT_TRUE(gui.Press("Clear Log"));
    Step();
    EXPECT_TRUE(console->lines.empty());
    Step();
    EXPECT_FALSE(gui.Drew(GuiItem::Kind::Button, "Clear Log"));
    // The label was not in the last pass, so there is nothing to press.
    EXPECT_FALSE(gui.Press("Clear Log"));
}

TEST_F(ImGuiTest, HandlersOfDestroyedObjectsStopDrawing) {
    auto console = GameObject::Create("console")->AddComponent<Console>();
    console->lines = {"x"};
    console->collapsed = {false};
    Step();
    // The handler is bound to the component, and nobody removes it by hand; destroying the object
    // has to be enough.
    Destroy(Ptr<GameObject>(&console->gameObject()));
    Step(2);
    EXPECT_TRUE(ImGuiSystem::Instance().lastPass().empty());
}

TEST_F(ImGuiTest, SkinStylesByName) {
    GUISkin skin;
    skin.AddStyle(GUIStyle("ErrorTitle"));
    EXPECT_EQ(skin.GetStyle("ErrorTitle").name, "ErrorTitle");
    // A missing style gives one with an empty name and a warning, so callers can use the result
    // without a check.
    EXPECT_EQ(skin.GetStyle("Missing").name, "");
    EXPECT_EQ(_log.Count(LogType::Warning), 1);
}

TEST_F(ImGuiTest, ToggleFlipsWhenPressed) {
    bool on = false;
    ImGuiSystem::Instance().AddHandler([&] { on = GUILayout::Toggle(on, "Sound"); });
    Step();
    EXPECT_TRUE(ImGuiSystem::Instance().Press("Sound"));
    Step();
    EXPECT_TRUE(on);
    // A press counts for one pass. If it lingered, this step would flip the toggle back to false.
    Step();
    EXPECT_TRUE(on);
}

}  // namespace
}  // namespace engine
