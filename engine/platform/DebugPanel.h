#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/System.h"

namespace engine {

// One entry of the debug panel: an action, or an integer or boolean value read and written through
// a getter and a setter.
struct DebugOption {
    enum class Kind { Action, Int, Bool };

    Kind kind = Kind::Action;
    std::string name;
    std::string category = "Default";
    int sortOrder = 0;
    std::function<void()> action;
    std::function<int()> getInt;
    std::function<void(int)> setInt;
    std::function<bool()> getBool;
    std::function<void(bool)> setBool;
    int id = 0;  // given by the panel

    static DebugOption Action(std::string name, std::string category, int sortOrder,
                              std::function<void()> fn);
    static DebugOption Int(std::string name, std::string category, int sortOrder, std::function<int()> get,
                           std::function<void(int)> set);
    static DebugOption Bool(std::string name, std::string category, int sortOrder, std::function<bool()> get,
                            std::function<void(bool)> set);
    // "7", "True" / "False", or "" for an action.
    std::string ValueText() const;
};

// The in-game debug panel package, headless: entries by category and sort order, a panel shown and
// hidden on request, and an enabled flag the app sets (the `--debug` console, test builds). Tests
// and the console list the entries and invoke them by category and name.
class DebugPanel final : public System {
public:
    static DebugPanel& Instance();

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    // Returns the entry's id, for RemoveOption.
    int AddOption(DebugOption option);
    // Adds several entries at once (an option container); returns their ids in order.
    std::vector<int> AddOptionContainer(std::vector<DebugOption> options);
    bool RemoveOption(int id);
    void RemoveCategory(std::string_view category);
    void Clear() { _options.clear(); }

    // Entries ordered by category (first added first), then sort order, then addition.
    std::vector<const DebugOption*> Options() const;
    std::vector<std::string> Categories() const;
    const DebugOption* Find(std::string_view category, std::string_view name) const;
    // Runs an action entry, or flips a boolean entry. False (with a warning) when there is no such entry.
    bool Invoke(std::string_view category, std::string_view name);
    // Writes a value entry ("1"/"true" for booleans). False (with a warning) when absent or unparsable.
    bool SetValue(std::string_view category, std::string_view name, std::string_view value);
    // Lines "Category / Name = value" in panel order, as the console prints them.
    std::vector<std::string> Describe() const;

    void ShowPanel();
    void HidePanel();
    bool isPanelVisible() const { return _visible; }
    Event<bool> panelVisibilityChanged;

private:
    std::vector<DebugOption> _options;
    std::vector<std::string> _categoryOrder;
    int _nextId = 1;
    bool _enabled = false;
    bool _visible = false;
};

}  // namespace engine
