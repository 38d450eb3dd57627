#pragma once
// Immediate-mode GUI, headless: controls called during a GUI pass are recorded so a test (or a
// viewer) can read what was drawn, and a press queued by label makes that button report a click
// in the next pass.
//
//   GUIStyle, GUISkin        named styles
//   GUI                      controls at explicit rectangles, the current skin
//   GUILayout                areas, scroll views, rows and laid-out controls
//   ImGuiSystem              OnGUI handlers, the pass, the record, queued presses
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/render/Rect.h"

namespace engine {

struct GUIStyle {
    std::string name;
    GUIStyle() = default;
    explicit GUIStyle(std::string n) : name(std::move(n)) {}
};

class GUISkin {
public:
    void AddStyle(GUIStyle s) { _styles.push_back(std::move(s)); }
    // The style of that name; a warning and an unnamed style when the skin has none.
    GUIStyle GetStyle(std::string_view name) const;
    bool HasStyle(std::string_view name) const;

private:
    std::vector<GUIStyle> _styles;
};

struct GUILayoutOption {
    enum class Kind { ExpandWidth, ExpandHeight, Width, Height };
    Kind kind;
    float value;
};

// One recorded control.
struct GuiItem {
    enum class Kind {
        Label,
        Box,
        Button,
        Toggle,
        Space,
        BeginArea,
        EndArea,
        BeginScroll,
        EndScroll,
        BeginHorizontal,
        EndHorizontal,
        BeginVertical,
        EndVertical
    };
    Kind kind;
    std::string text;
    std::string style;
    Rect rect;        // explicit rectangle, or zero for laid-out controls
    float value = 0;  // space size, toggle state
    int depth = 0;    // nesting of areas, scroll views and rows
    bool expandWidth = true;
};

class GUI {
public:
    static bool Button(const Rect& r, std::string_view text);
    static void Label(const Rect& r, std::string_view text);
    static void Box(const Rect& r, std::string_view text);
    static const GUISkin* skin();
    static void SetSkin(const GUISkin* s);
};

class GUILayout {
public:
    static GUILayoutOption ExpandWidth(bool e) {
        return {GUILayoutOption::Kind::ExpandWidth, e ? 1.0f : 0.0f};
    }
    static GUILayoutOption ExpandHeight(bool e) {
        return {GUILayoutOption::Kind::ExpandHeight, e ? 1.0f : 0.0f};
    }
    static GUILayoutOption Width(float w) { return {GUILayoutOption::Kind::Width, w}; }
    static GUILayoutOption Height(float h) { return {GUILayoutOption::Kind::Height, h}; }

    static void BeginArea(const Rect& r);
    static void EndArea();
    // Returns the scroll position to keep for the next pass.
    static Vector2 BeginScrollView(const Vector2& position);
    static void EndScrollView();
    static void BeginHorizontal();
    static void EndHorizontal();
    static void BeginVertical();
    static void EndVertical();
    static void Space(float pixels);
    static void Label(std::string_view text, const GUIStyle* style = nullptr);
    static void Box(std::string_view text, const GUIStyle* style = nullptr);
    static bool Button(std::string_view text, const GUIStyle* style = nullptr,
                       std::initializer_list<GUILayoutOption> options = {});
    static bool Toggle(bool value, std::string_view text);
};

class ImGuiSystem final : public System {
public:
    static ImGuiSystem& Instance();

    // Called in every pass, in the order added; a handler bound to a destroyed object is dropped.
    void AddHandler(Delegate<void()> onGui);
    void RemoveHandler(const Delegate<void()>& onGui);

    // Runs one GUI pass now (the frame loop runs one at the end of every frame).
    void Draw();
    // The record of the last pass.
    const std::vector<GuiItem>& lastPass() const { return _done; }
    // Items of the last pass with this text.
    int Count(GuiItem::Kind kind, std::string_view text) const;
    bool Drew(GuiItem::Kind kind, std::string_view text) const { return Count(kind, text) > 0; }
    // Makes the first button with this label report a press in the next pass. Toggles with this
    // label flip. False when the last pass drew no such control.
    bool Press(std::string_view label);

    void EndOfFrame() override { Draw(); }

    // --- used by GUI / GUILayout during a pass ---
    bool inPass() const { return _inPass; }
    GuiItem& Record(GuiItem::Kind kind, std::string_view text, const GUIStyle* style = nullptr);
    bool TakePress(std::string_view label);
    void Nest(int d) { _depth += d; }
    const GUISkin* skin = nullptr;

private:
    std::vector<Delegate<void()>> _handlers;
    std::vector<GuiItem> _current;
    std::vector<GuiItem> _done;
    std::vector<std::string> _presses;
    int _depth = 0;
    bool _inPass = false;
    bool _warnedOutside = false;
};

}  // namespace engine
