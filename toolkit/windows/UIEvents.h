#pragma once
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "toolkit/windows/WindowHandlers.h"

namespace Quarn::UI {
template <class TWindows>
class UIManagerBase;
}

namespace Quarn::Events {

// Reaches the window manager registered for a window enumeration, without a reference to it.
class UIEvents {
public:
    template <class TScreen>
    static void ShowWindow(TScreen screen) {
        if (auto* m = ManagerOf<TScreen>()) m->ShowWindow(screen);
    }
    template <class TScreen, class TData>
    static void ShowWindow(TScreen screen, const TData& data) {
        if (auto* m = ManagerOf<TScreen>()) {
            m->ShowWindow(screen);
            m->SendData(screen, data);
        }
    }
    template <class TScreen>
    static void HideWindow(TScreen screen) {
        if (auto* m = ManagerOf<TScreen>()) m->HideWindow(screen);
    }
    template <class TScreen, class TData>
    static void SendData(TScreen screen, const TData& data) {
        if (auto* m = ManagerOf<TScreen>()) m->SendData(screen, data);
    }
    template <class TScreen>
    static void HideAllWindowsByType() {
        if (auto* m = ManagerOf<TScreen>()) m->HideAllWindows();
    }
    static void HideAllWindows();

    // Managers register themselves; a later manager replaces an earlier one of its enumeration.
    static void Subscribe(UI::IUIManager& manager);
    // Removes the entry only while it is still this manager's.
    static void Unsubscribe(UI::IUIManager& manager);
    static UI::IUIManager* Registered(std::type_index windowEnumType);

private:
    template <class TScreen>
    static UI::UIManagerBase<TScreen>* ManagerOf() {
        return dynamic_cast<UI::UIManagerBase<TScreen>*>(Registered(typeid(TScreen)));
    }
    static std::unordered_map<std::type_index, UI::IUIManager*>& screenTypeToManager();
};

}  // namespace Quarn::Events
