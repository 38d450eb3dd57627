/*
 * Routes a window's lifecycle and per-frame calls to the components that implement the matching
 * handler interfaces. AddComponent tests a component against the interfaces and files it in one
 * ComponentsContainer for each that it implements. Execute finds the action stored under the
 * interface's type, and that action runs Dispatch on the container; when no container was made for
 * the interface, nothing happens. Handlers are raw pointers, so each is stored beside an engine
 * Ptr that tells whether its component still exists.
 */
#pragma once
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/CallbackScope.h"
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "toolkit/windows/WindowHandlers.h"

namespace Quarn::UI {

// The components of one window that implement one handler interface, in collection order.
template <class TInterface>
class ComponentsContainer {
public:
    struct Item {
        engine::Ptr<engine::Component> component;  // to skip components destroyed since
        TInterface* handler = nullptr;
    };

    // The handle stays null when the owner is not an engine Object, and Dispatch then skips its
    // check for a destroyed window.
    explicit ComponentsContainer(IUIWindow* owner) : ownerWindow(owner) {
        if (const auto* o = dynamic_cast<const engine::Object*>(owner)) ownerHandle = o->handle();
    }

    static void EmptyAction() {}

    void Add(const engine::Ptr<engine::Component>& c, TInterface* h) { components.push_back({c, h}); }
    void Remove(TInterface* h) {
        std::erase_if(components, [h](const Item& i) { return i.handler == h; });
    }

    // Lifecycle calls reach every component; per-frame calls only the active and enabled ones. A
    // handler may destroy the window at once (a close handler often does): the scope keeps this list
    // readable and the pass ends there.
    void Dispatch() {
        const engine::CallbackScope scope;
        // The size is read again on each turn, so a component that a handler appends is reached in
        // the same pass.
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (!ownerHandle.IsNull() && !engine::detail::Resolve(ownerHandle)) return;
            // A copy, not a reference: a handler that adds a component can make the vector
            // reallocate.
            const Item item = components[i];
            // Has to come before any use of `handler`, which dangles once the component is
            // destroyed.
            if (!item.component) continue;
            if constexpr (std::is_same_v<TInterface, IWindowCreatedHandler>)
                item.handler->OnCreated();
            else if constexpr (std::is_same_v<TInterface, IWindowDataListener>)
                item.handler->OnRegisterDataCallbacks(*ownerWindow);
            else if constexpr (std::is_same_v<TInterface, IWindowOpenHandler>)
                item.handler->OnOpen();
            else if constexpr (std::is_same_v<TInterface, IWindowCloseHandler>)
                item.handler->OnClose();
            else if constexpr (std::is_same_v<TInterface, IWindowFrameHandler>) {
                if (item.handler->IsActiveAndEnabled()) item.handler->OnFrame();
            } else if constexpr (std::is_same_v<TInterface, IWindowLateFrameHandler>) {
                if (item.handler->IsActiveAndEnabled()) item.handler->OnLateFrame();
            } else if constexpr (std::is_same_v<TInterface, IWindowFixedStepHandler>) {
                if (item.handler->IsActiveAndEnabled()) item.handler->OnFixedStep();
            }
        }
    }

    IUIWindow* ownerWindow;
    engine::ObjectHandle ownerHandle{};
    std::vector<Item> components;
};

// Dispatches a window's lifecycle to its components by handler interface.
class ComponentsExecuter {
public:
    explicit ComponentsExecuter(IUIWindow* owner) : ownerWindow(owner) {}

    // A component that implements several interfaces lands in several containers. Nothing filters
    // duplicates, so adding it twice means it is called twice.
    void AddComponent(engine::Component& component, IWindowComponent& asWindowComponent) {
        const engine::Ptr<engine::Component> c(component);
        TryAdd<IWindowDataListener>(c, asWindowComponent);
        TryAdd<IWindowCreatedHandler>(c, asWindowComponent);
        TryAdd<IWindowOpenHandler>(c, asWindowComponent);
        TryAdd<IWindowCloseHandler>(c, asWindowComponent);
        TryAdd<IWindowFrameHandler>(c, asWindowComponent);
        TryAdd<IWindowLateFrameHandler>(c, asWindowComponent);
        TryAdd<IWindowFixedStepHandler>(c, asWindowComponent);
    }

    template <class TInterface>
    void Execute() {
        const auto it = typeToExecuteAction.find(typeid(TInterface));
        if (it != typeToExecuteAction.end()) it->second();
    }

    template <class TInterface>
    void Remove(IWindowComponent& component) {
        // Takes the component out of this one interface's container only; its entries under other
        // interfaces stay and are still called.
        auto* h = dynamic_cast<TInterface*>(&component);
        if (!h) return;
        Container<TInterface>().Remove(h);
    }

    IUIWindow* ownerWindow;

private:
    template <class TInterface>
    void TryAdd(const engine::Ptr<engine::Component>& c, IWindowComponent& component) {
        if (auto* h = dynamic_cast<TInterface*>(&component)) Container<TInterface>().Add(c, h);
    }

    template <class TInterface>
    ComponentsContainer<TInterface>& Container() {
        auto it = typeToContainer.find(typeid(TInterface));
        if (it == typeToContainer.end()) {
            // The shared_ptr<void> in the map keeps the deleter of the real container type, so
            // each container is destroyed correctly although its type is erased.
            auto holder = std::make_shared<ComponentsContainer<TInterface>>(ownerWindow);
            it = typeToContainer.emplace(typeid(TInterface), holder).first;
            // The captured raw pointer stays valid when the maps rehash, since the container lives
            // on the heap and its map entry is not erased while the executer exists.
            typeToExecuteAction.emplace(typeid(TInterface), [raw = holder.get()] { raw->Dispatch(); });
        }
        // The cast is right because the entry under typeid(TInterface) is only ever filled with a
        // container of that same TInterface.
        return *static_cast<ComponentsContainer<TInterface>*>(it->second.get());
    }

    std::unordered_map<std::type_index, std::shared_ptr<void>> typeToContainer;
    std::unordered_map<std::type_index, std::function<void()>> typeToExecuteAction;
};

}  // namespace Quarn::UI
