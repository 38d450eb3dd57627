#pragma once
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackScope.h"
#include "engine/core/Debug.h"
#include "engine/ui/Canvas.h"
#include "toolkit/ShortTypeName.h"
#include "toolkit/windows/ComponentsExecuter.h"
#include "toolkit/windows/WindowHandlers.h"

namespace Quarn::UI {

// A window made by a window manager. It hands its lifecycle to the components on its object and
// below it, itself among them.
class UIWindowBase : public engine::Behaviour,
                     public IUIWindow,
                     public IWindowLifeCircleHandler,
                     public IWindowFrameHandler,
                     public IWindowLateFrameHandler,
                     public IWindowFixedStepHandler {
public:
    bool IsActive() const;
    bool IsActiveAndEnabled() const override { return isActiveAndEnabled(); }

    void OnCreated() override {}
    void OnOpen() override {}
    void OnClose() override {}
    void OnFrame() override {}
    void OnLateFrame() override {}
    void OnFixedStep() override {}

    // Called by the manager.
    void Init(IUIManager* manager);
    void SetCanvasOrder(int order);
    void Show(bool callInternalMethod);
    void Hide(bool callInternalMethod);
    void DoFrame() { Execute<IWindowFrameHandler>(); }
    void DoLateFrame() { Execute<IWindowLateFrameHandler>(); }
    void DoFixedStep() { Execute<IWindowFixedStepHandler>(); }

    template <class T>
    void RefreshData(const T& data) {
        const auto it = typeToAction.find(typeid(T));
        if (it == typeToAction.end()) {
            engine::Debug::LogWarning("Window {0} dont have reciever for {1} data type",
                                      Quarn::detail::ShortTypeName(typeid(*this)),
                                      Quarn::detail::ShortTypeName<T>());
            return;
        }
        // Copied: a handler may register more handlers while it runs, or destroy the window.
        const engine::CallbackScope scope;
        const engine::ObjectHandle self = handle();
        const auto handlers = it->second;
        for (const auto& h : handlers) {
            if (!engine::detail::Resolve(self)) return;
            h(&data);
        }
    }

    bool useCanvasDisableIfPossible = true;

    template <class V>
    void Fields(V& v) {
        v("useCanvasDisableIfPossible", useCanvasDisableIfPossible);
    }

protected:
    void ShowWindow() { Show(true); }
    void HideWindow() { Hide(true); }
    void AddDataHandler(std::type_index type, std::function<void(const void*)> handler) override;

    engine::Ptr<engine::Canvas> selfCanvas;
    IUIManager* myUIManager = nullptr;
    // The manager may go before its windows (a window moved out of its tree): checked before each use.
    engine::ObjectHandle myUIManagerHandle{};

private:
    template <class TInterface>
    void Execute() {
        if (componentsExecuter) componentsExecuter->Execute<TInterface>();
    }
    void SetActiveState(bool active);

    std::unordered_map<std::type_index, std::vector<std::function<void(const void*)>>> typeToAction;
    std::unique_ptr<ComponentsExecuter> componentsExecuter;
};

}  // namespace Quarn::UI
