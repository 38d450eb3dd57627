/*
 * Runs GUI passes in which handlers call the GUI and GUILayout controls, and each control appends
 * an item to the record being built. When the pass ends, that record replaces the previous one,
 * which is what Count and Press read. A press therefore takes two passes: Press checks the label
 * against the finished record and queues it, and the matching control takes it from the queue in
 * the following pass.
 */
#include "engine/platform/ImGui.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {

namespace {
ImGuiSystem& Sys() {
    return ImGuiSystem::Instance();
}
}  // namespace

GUIStyle GUISkin::GetStyle(std::string_view name) const {
    for (const GUIStyle& s : _styles)
        if (s.name == name) return s;
    Debug::LogWarning("Unable to find style '{0}' in skin", name);
    return GUIStyle{};
}

bool GUISkin::HasStyle(std::string_view name) const {
    return std::any_of(_styles.begin(), _styles.end(), [&](const GUIStyle& s) { return s.name == name; });
}

ImGuiSystem& ImGuiSystem::Instance() {
    return World::Current()->GetSystem<ImGuiSystem>();
}

void ImGuiSystem::AddHandler(Delegate<void()> onGui) {
    _handlers.push_back(std::move(onGui));
}

// Removes the first equal handler only, so one that was added twice still runs once per pass. An
// unknown handler is ignored.
void ImGuiSystem::RemoveHandler(const Delegate<void()>& onGui) {
    auto it = std::find(_handlers.begin(), _handlers.end(), onGui);
    if (it != _handlers.end()) _handlers.erase(it);
}

void ImGuiSystem::Draw() {
    // Handlers whose target is gone are dropped before the copy below is made, so they are not
    // called in this pass.
    std::erase_if(_handlers, [](const Delegate<void()>& d) { return !d.IsLive(); });
    _current.clear();
    _depth = 0;
    _inPass = true;
    // Copy: a handler may add or remove handlers while drawing.
    const std::vector<Delegate<void()>> handlers = _handlers;
    for (const auto& h : handlers)
        h();
    _inPass = false;
    // A press that no control took is discarded here, so it can not fire in some later pass when
    // the label reappears.
    _presses.clear();
    // Swapping publishes the new record only once it is complete; during the pass, lastPass still
    // shows the previous one.
    _done.swap(_current);
}

int ImGuiSystem::Count(GuiItem::Kind kind, std::string_view text) const {
    return static_cast<int>(std::count_if(
        _done.begin(), _done.end(), [&](const GuiItem& i) { return i.kind == kind && i.text == text; }));
}

bool ImGuiSystem::Press(std::string_view label) {
    const bool drawn = std::any_of(_done.begin(), _done.end(), [&](const GuiItem& i) {
        return (i.kind == GuiItem::Kind::Button || i.kind == GuiItem::Kind::Toggle) && i.text == label;
    });
    if (!drawn) return false;
    _presses.emplace_back(label);
    return true;
}

// The reference points into `_current` and can dangle after the next Record, so callers fill in
// the item at once. A call outside a pass is still recorded, but the next Draw clears it; the
// warning appears only once.
GuiItem& ImGuiSystem::Record(GuiItem::Kind kind, std::string_view text, const GUIStyle* style) {
    if (!_inPass && !_warnedOutside) {
        _warnedOutside = true;
        Debug::LogWarning("GUI functions can only be called during a GUI pass");
    }
    GuiItem item{kind, std::string(text), style ? style->name : std::string(), Rect{}, 0, _depth, true};
    _current.push_back(std::move(item));
    return _current.back();
}

// Takes out a single queued press. If two buttons share a label, the first one drawn gets it, and
// the second reports a click only if Press was called twice.
bool ImGuiSystem::TakePress(std::string_view label) {
    auto it = std::find(_presses.begin(), _presses.end(), label);
    if (it == _presses.end()) return false;
    _presses.erase(it);
    return true;
}

bool GUI::Button(const Rect& r, std::string_view text) {
    ImGuiSystem& s = Sys();
    s.Record(GuiItem::Kind::Button, text).rect = r;
    return s.TakePress(text);
}
void GUI::Label(const Rect& r, std::string_view text) {
    Sys().Record(GuiItem::Kind::Label, text).rect = r;
}
void GUI::Box(const Rect& r, std::string_view text) {
    Sys().Record(GuiItem::Kind::Box, text).rect = r;
}
const GUISkin* GUI::skin() {
    return Sys().skin;
}
void GUI::SetSkin(const GUISkin* s) {
    Sys().skin = s;
}

// The opening item is recorded before nesting and the closing one after un-nesting, so both carry
// the outer depth: BeginArea at 0, a label inside at 1, EndArea at 0. The other Begin and End
// pairs follow the same order.
void GUILayout::BeginArea(const Rect& r) {
    Sys().Record(GuiItem::Kind::BeginArea, "").rect = r;
    Sys().Nest(1);
}
void GUILayout::EndArea() {
    Sys().Nest(-1);
    Sys().Record(GuiItem::Kind::EndArea, "");
}
// The position comes back unchanged, and only its vertical part goes into the record.
Vector2 GUILayout::BeginScrollView(const Vector2& position) {
    GuiItem& i = Sys().Record(GuiItem::Kind::BeginScroll, "");
    i.value = position.y;
    Sys().Nest(1);
    return position;
}
void GUILayout::EndScrollView() {
    Sys().Nest(-1);
    Sys().Record(GuiItem::Kind::EndScroll, "");
}
void GUILayout::BeginHorizontal() {
    Sys().Record(GuiItem::Kind::BeginHorizontal, "");
    Sys().Nest(1);
}
void GUILayout::EndHorizontal() {
    Sys().Nest(-1);
    Sys().Record(GuiItem::Kind::EndHorizontal, "");
}
void GUILayout::BeginVertical() {
    Sys().Record(GuiItem::Kind::BeginVertical, "");
    Sys().Nest(1);
}
void GUILayout::EndVertical() {
    Sys().Nest(-1);
    Sys().Record(GuiItem::Kind::EndVertical, "");
}
void GUILayout::Space(float pixels) {
    Sys().Record(GuiItem::Kind::Space, "").value = pixels;
}
void GUILayout::Label(std::string_view text, const GUIStyle* style) {
    Sys().Record(GuiItem::Kind::Label, text, style);
}
void GUILayout::Box(std::string_view text, const GUIStyle* style) {
    Sys().Record(GuiItem::Kind::Box, text, style);
}

bool GUILayout::Button(std::string_view text, const GUIStyle* style,
                       std::initializer_list<GUILayoutOption> options) {
    ImGuiSystem& s = Sys();
    GuiItem& i = s.Record(GuiItem::Kind::Button, text, style);
    // Only ExpandWidth affects the record; other options are passed over, and the last ExpandWidth
    // wins.
    for (const GUILayoutOption& o : options)
        if (o.kind == GUILayoutOption::Kind::ExpandWidth) i.expandWidth = o.value != 0;
    return s.TakePress(text);
}

bool GUILayout::Toggle(bool value, std::string_view text) {
    ImGuiSystem& s = Sys();
    // The item holds the state before a press is applied. The flipped state goes back to the
    // caller, who must pass it in next time for it to show.
    s.Record(GuiItem::Kind::Toggle, text).value = value ? 1.0f : 0.0f;
    return s.TakePress(text) ? !value : value;
}

}  // namespace engine
