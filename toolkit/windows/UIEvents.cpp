/*
 * Keeps one map from the type of a window enumeration to the manager that serves it, so that
 * callers who know only a window value can reach its manager. The map holds plain pointers and
 * owns nothing, so a manager has to leave it before it dies.
 */
#include "toolkit/windows/UIEvents.h"

namespace Quarn::Events {

std::unordered_map<std::type_index, UI::IUIManager*>& UIEvents::screenTypeToManager() {
    // Built on first use, so registering does not depend on the order in which static objects are
    // initialised.
    static std::unordered_map<std::type_index, UI::IUIManager*> map;
    return map;
}

void UIEvents::Subscribe(UI::IUIManager& manager) {
    screenTypeToManager()[manager.WindowEnumType()] = &manager;
}

void UIEvents::Unsubscribe(UI::IUIManager& manager) {
    auto& map = screenTypeToManager();
    const auto it = map.find(manager.WindowEnumType());
    // A replaced manager that leaves late must not take its successor's entry with it.
    if (it != map.end() && it->second == &manager) map.erase(it);
}

UI::IUIManager* UIEvents::Registered(std::type_index windowEnumType) {
    const auto& map = screenTypeToManager();
    const auto it = map.find(windowEnumType);
    return it == map.end() ? nullptr : it->second;
}

void UIEvents::HideAllWindows() {
    // Copied: hiding may run handlers that register or drop managers.
    std::vector<UI::IUIManager*> managers;
    for (const auto& [type, m] : screenTypeToManager())
        managers.push_back(m);
    for (UI::IUIManager* m : managers)
        m->HideAllWindows();
}

}  // namespace Quarn::Events
