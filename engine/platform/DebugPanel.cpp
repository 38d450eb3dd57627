/*
 * Keeps a flat list of debug entries in the order they were added, plus a separate record of the
 * order in which categories first appeared. Sorted views are worked out on request from those two.
 * Reads and writes go through the callbacks an entry carries, so the panel stores no values of its
 * own. Invoke and SetValue both look an entry up through Find and report a failure with a warning
 * and a false result.
 */
#include "engine/platform/DebugPanel.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// What every kind of entry carries; the kind's own callbacks are filled in by its factory.
DebugOption MakeEntry(DebugOption::Kind kind, std::string name, std::string category, int sortOrder) {
    DebugOption o;
    o.kind = kind;
    o.name = std::move(name);
    o.category = std::move(category);
    o.sortOrder = sortOrder;
    return o;
}
}  // namespace

DebugOption DebugOption::Action(std::string name, std::string category, int sortOrder,
                                std::function<void()> fn) {
    DebugOption o = MakeEntry(Kind::Action, std::move(name), std::move(category), sortOrder);
    o.action = std::move(fn);
    return o;
}

DebugOption DebugOption::Int(std::string name, std::string category, int sortOrder, std::function<int()> get,
                             std::function<void(int)> set) {
    DebugOption o = MakeEntry(Kind::Int, std::move(name), std::move(category), sortOrder);
    o.getInt = std::move(get);
    o.setInt = std::move(set);
    return o;
}

DebugOption DebugOption::Bool(std::string name, std::string category, int sortOrder,
                              std::function<bool()> get, std::function<void(bool)> set) {
    DebugOption o = MakeEntry(Kind::Bool, std::move(name), std::move(category), sortOrder);
    o.getBool = std::move(get);
    o.setBool = std::move(set);
    return o;
}

// The getter runs on every call, so the text is the current value; a value entry without a getter
// gives an empty string.
std::string DebugOption::ValueText() const {
    switch (kind) {
        case Kind::Int:
            return getInt ? std::to_string(getInt()) : "";
        case Kind::Bool:
            return getBool ? (getBool() ? "True" : "False") : "";
        case Kind::Action:
            break;
    }
    return "";
}

DebugPanel& DebugPanel::Instance() {
    return World::Current()->GetSystem<DebugPanel>();
}

int DebugPanel::AddOption(DebugOption option) {
    // Ids start at 1 and the counter only goes up, so a removed entry's id is not given out again
    // by this panel.
    option.id = _nextId++;
    // The category is noted before the option is moved into the list, as its strings can not be
    // relied on after that.
    if (std::find(_categoryOrder.begin(), _categoryOrder.end(), option.category) == _categoryOrder.end())
        _categoryOrder.push_back(option.category);
    _options.push_back(std::move(option));
    return _options.back().id;
}

std::vector<int> DebugPanel::AddOptionContainer(std::vector<DebugOption> options) {
    std::vector<int> ids;
    ids.reserve(options.size());
    for (DebugOption& o : options)
        ids.push_back(AddOption(std::move(o)));
    return ids;
}

// Only the entry goes; its category keeps its place in `_categoryOrder`, so entries added to it
// later appear where the category used to be.
bool DebugPanel::RemoveOption(int id) {
    auto it =
        std::find_if(_options.begin(), _options.end(), [&](const DebugOption& o) { return o.id == id; });
    if (it == _options.end()) return false;
    _options.erase(it);
    return true;
}

void DebugPanel::RemoveCategory(std::string_view category) {
    std::erase_if(_options, [&](const DebugOption& o) { return o.category == category; });
}

// The pointers refer to elements of `_options`, so adding or removing an entry can leave them
// dangling. Use the result before changing the panel.
std::vector<const DebugOption*> DebugPanel::Options() const {
    std::vector<const DebugOption*> out;
    out.reserve(_options.size());
    for (const DebugOption& o : _options)
        out.push_back(&o);
    // A category's rank is its index in `_categoryOrder`. AddOption records the category of each
    // entry it stores, so the search finds one.
    auto rank = [&](const DebugOption* o) {
        return std::find(_categoryOrder.begin(), _categoryOrder.end(), o->category) - _categoryOrder.begin();
    };
    // The category outweighs the sort order: if "Game" was added before "Audio", a "Game" entry
    // with order 5 still precedes an "Audio" entry with order 0. The sort must be stable, since
    // entries equal in both keep their order of addition only through that.
    std::stable_sort(out.begin(), out.end(), [&](const DebugOption* a, const DebugOption* b) {
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        return a->sortOrder < b->sortOrder;
    });
    return out;
}

// Categories whose entries have all been removed are left out, as `_categoryOrder` still remembers
// them.
std::vector<std::string> DebugPanel::Categories() const {
    std::vector<std::string> out;
    for (const std::string& c : _categoryOrder)
        if (std::any_of(_options.begin(), _options.end(),
                        [&](const DebugOption& o) { return o.category == c; }))
            out.push_back(c);
    return out;
}

// When two entries share category and name, the one added first is found. The pointer has the same
// short life as those from Options.
const DebugOption* DebugPanel::Find(std::string_view category, std::string_view name) const {
    for (const DebugOption& o : _options)
        if (o.category == category && o.name == name) return &o;
    return nullptr;
}

bool DebugPanel::Invoke(std::string_view category, std::string_view name) {
    const DebugOption* o = Find(category, name);
    if (!o) {
        Debug::LogWarning("Debug panel has no entry '{0}' in '{1}'", name, category);
        return false;
    }
    // Copy the callable: an action may remove its own entry.
    if (o->kind == DebugOption::Kind::Action) {
        // An action entry with an empty callable does nothing and still counts as invoked.
        if (auto fn = o->action) fn();
    } else if (o->kind == DebugOption::Kind::Bool) {
        if (o->getBool && o->setBool) {
            // The setter is copied for the same reason as the action. The getter has finished
            // before the setter starts, and `o` is not touched afterwards.
            auto set = o->setBool;
            set(!o->getBool());
        }
    } else {
        Debug::LogWarning("Debug panel entry '{0}' in '{1}' is a value: set it instead", name, category);
        return false;
    }
    return true;
}

bool DebugPanel::SetValue(std::string_view category, std::string_view name, std::string_view value) {
    const DebugOption* o = Find(category, name);
    if (!o || o->kind == DebugOption::Kind::Action) {
        Debug::LogWarning("Debug panel has no value entry '{0}' in '{1}'", name, category);
        return false;
    }
    if (o->kind == DebugOption::Kind::Bool) {
        // The spellings are matched exactly, so "TRUE" or "yes" ends in the warning below and the
        // setter is not called.
        const bool on = value == "1" || value == "true" || value == "True";
        if (!on && value != "0" && value != "false" && value != "False") {
            Debug::LogWarning("Debug panel: '{0}' is not a boolean", value);
            return false;
        }
        if (auto set = o->setBool) set(on);
        return true;
    }
    int v = 0;
    // Parsing stops at the first character that does not fit, so the end pointer is checked too:
    // "12x" yields 12 but stops at the "x" and is refused. Empty text, a leading space or plus
    // sign, and numbers too large for an int are refused as well.
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
    if (ec != std::errc{} || ptr != value.data() + value.size()) {
        Debug::LogWarning("Debug panel: '{0}' is not an integer", value);
        return false;
    }
    if (auto set = o->setInt) set(v);
    return true;
}

std::vector<std::string> DebugPanel::Describe() const {
    std::vector<std::string> lines;
    // Getters run while pointers into `_options` are held, so a getter must not add or remove
    // entries.
    for (const DebugOption* o : Options()) {
        std::string line = o->category + " / " + o->name;
        if (o->kind != DebugOption::Kind::Action) line += " = " + o->ValueText();
        lines.push_back(std::move(line));
    }
    return lines;
}

void DebugPanel::ShowPanel() {
    if (_visible) return;
    // The flag changes before the event, so a listener that asks isPanelVisible sees the new
    // state. Showing a visible panel raises no event.
    _visible = true;
    panelVisibilityChanged.Invoke(true);
}

void DebugPanel::HidePanel() {
    if (!_visible) return;
    _visible = false;
    panelVisibilityChanged.Invoke(false);
}

}  // namespace engine
