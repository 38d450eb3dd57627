/*
 * Manages the windows of one enumeration: it indexes the templates by window value, makes windows
 * from them and passes show, hide, data and frame calls on to the made ones. Requests arrive as
 * direct calls, through the UIEvents registry or, if enabled, as bus events, and they meet in the
 * same public methods. GetWindow is the one place where a window is created and stored. OnCreate
 * has to run first, since it builds the template index that GetWindow reads. Bus subscriptions are
 * lost on scene unload, so the manager remembers how to renew them.
 */
#pragma once
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "toolkit/events/EventAggregator.h"
#include "toolkit/windows/ScreenEvent.h"
#include "toolkit/windows/UIEvents.h"
#include "toolkit/windows/UIWindowBase.h"

namespace Quarn::UI {

// AtCreation makes the windows in Awake, BeforeFirstFrame in Start.
ENGINE_ENUM(PreCreateMoment, int, AtCreation = 0, BeforeFirstFrame = 1)

namespace detail {
// Gives the registered name of the value, or its number as text when the enumeration or the value
// has no name.
template <class E>
std::string EnumText(E value) {
    if (const engine::EnumInfo* info = engine::EnumInfoOf<E>())
        if (const std::string* name = info->NameOf(static_cast<std::int64_t>(value))) return *name;
    return std::to_string(static_cast<std::int64_t>(value));
}
// An enumeration without reflection info cannot be checked, so all its values count as defined.
template <class E>
bool IsDefined(E value) {
    const engine::EnumInfo* info = engine::EnumInfoOf<E>();
    return !info || info->NameOf(static_cast<std::int64_t>(value)) != nullptr;
}
}  // namespace detail

// Shows and hides windows named by the values of TWindows, each made from its template on demand
// or in advance, and forwards the frame to the shown ones.
template <class TWindows>
class UIManagerBase : public engine::Behaviour, public IUIManager {
public:
    using PreCreateMoment = UI::PreCreateMoment;

    struct WindowTemplate {
        TWindows type{};
        engine::Ptr<UIWindowBase> template_;
        // Canvas sorting order, applied only when overrideCanvasesOrder is set.
        int order = 0;
        bool preCreate = true;

        template <class V>
        void Fields(V& v) {
            v("type", type);
            v("template", template_);
            v("order", order);
            v("preCreate", preCreate);
        }
    };

    void ShowWindow(TWindows type) {
        UIWindowBase* window = nullptr;
        TryShowWindow(type, window);
    }
    template <class TData>
    void ShowWindow(TWindows type, const TData& data) {
        UIWindowBase* window = nullptr;
        // Data goes out after the window is shown. A window that was already open still gets it,
        // while a failed show drops it.
        if (TryShowWindow(type, window)) window->RefreshData(data);
    }
    void HideWindow(TWindows type) {
        // Instantiation is off here, so hiding a window that was never made does nothing instead
        // of creating it.
        if (UIWindowBase* w = GetWindow(type, false)) w->Hide(true);
    }
    void HideAllWindows() override { HideAllWindows(true); }
    void HideAllWindows(bool callDefabrication) {
        // Close handlers may make new windows during this loop; inserting into a std::map leaves
        // its iterators valid.
        for (auto& [type, w] : typeToWindow)
            if (w) w->Hide(callDefabrication);
    }
    template <class TData>
    void SendData(TWindows type, const TData& data) {
        // Data for a window that has not been made is dropped without a message.
        if (UIWindowBase* w = GetWindow(type, false)) w->RefreshData(data);
    }
    std::type_index WindowEnumType() const override { return typeid(TWindows); }

    bool TryShowWindow(TWindows type, UIWindowBase*& window) {
        window = GetWindow(type, allowAutoInstantiateWindows);
        if (!window) {
            // With auto instantiation on, GetWindow has already warned about a missing template,
            // so only the other case is reported here.
            if (!allowAutoInstantiateWindows)
                engine::Debug::LogWarning(
                    "UIManager: Can't Show {0} window, because auto instantiate is not allowed or prefab is "
                    "null",
                    detail::EnumText(type));
            return false;
        }
        window->Show(true);
        return true;
    }

    // Data events of this type on the bus reach the windows; subscribed once, renewed after loads.
    template <class TData>
    void RegisterDataListener() {
        if (!useEventAggregator || eventAggregatorListeners.contains(typeid(TData))) return;
        // The lambda keeps TData inside it, so OnSceneLoaded can renew the subscription later
        // without knowing the type.
        auto subscribe = [this] {
            Events::EventAggregator::AddListener<ScreenEvent<TWindows, TData>>(
                Events::Data::ListenerKey(static_cast<const engine::Object*>(this)),
                typename Events::Data::StaticEventContainer<ScreenEvent<TWindows, TData>>::Handler(
                    [this](const ScreenEvent<TWindows, TData>& e) { OnRecieveEvent(e); }));
        };
        // The entry doubles as the mark that this type is subscribed: a second window asking for
        // the same data type stops at the check above.
        eventAggregatorListeners.emplace(typeid(TData), subscribe);
        subscribe();
    }
    void RegisterDataListener(std::type_index dataType) override {
        if (!useEventAggregator || eventAggregatorListeners.contains(dataType)) return;
        // Only a runtime type is known here, so the typed subscription has to come from a function
        // found by that type. If there is none yet, the request is left with DataEventTypes
        // together with this manager.
        if (auto how = detail::DataEventTypes<TWindows>::Find(dataType))
            how(this);
        else
            detail::DataEventTypes<TWindows>::Want({this, dataType});
    }

    void Awake() override { OnCreate(); }
    void Start() override { OnBeforeFirstFrame(); }
    void OnDestroy() override { OnDestruction(); }
    void Update() override {
        ForEachShown([](UIWindowBase& w) { w.DoFrame(); });
    }
    void LateUpdate() override {
        ForEachShown([](UIWindowBase& w) { w.DoLateFrame(); });
    }
    void FixedUpdate() override {
        ForEachShown([](UIWindowBase& w) { w.DoFixedStep(); });
    }

    // Returns null both for a window never made and for an entry whose pointer is empty; GetWindow
    // treats the two alike and may make the window anew.
    UIWindowBase* FindWindow(TWindows type) const {
        const auto it = typeToWindow.find(type);
        return it == typeToWindow.end() ? nullptr : it->second.get();
    }

    bool keepAcrossSceneLoads = false;
    PreCreateMoment preCreateWindowsMethod = PreCreateMoment::AtCreation;
    bool overrideCanvasesOrder = false;
    // Governs only windows made by a show request; windows made in advance ignore it.
    bool allowAutoInstantiateWindows = false;
    bool useEventAggregator = false;
    bool useUIEvents = true;
    std::vector<WindowTemplate> templates;

    template <class V>
    void Fields(V& v) {
        v("keepAcrossSceneLoads", keepAcrossSceneLoads);
        v("preCreateWindowsMethod", preCreateWindowsMethod);
        v("overrideCanvasesOrder", overrideCanvasesOrder);
        v("allowAutoInstantiateWindows", allowAutoInstantiateWindows);
        v("useEventAggregator", useEventAggregator);
        v("useUIEvents", useUIEvents);
        v("templates", templates);
    }

protected:
    virtual void OnCreate() {
        // Init must come before the windows are made in advance, because that step walks the index
        // Init builds.
        Init();
        if (keepAcrossSceneLoads) engine::DontDestroyOnLoad(&gameObject());
        if (preCreateWindowsMethod == PreCreateMoment::AtCreation) PreCreateWindows();
    }
    virtual void OnBeforeFirstFrame() {
        if (preCreateWindowsMethod == PreCreateMoment::BeforeFirstFrame) PreCreateWindows();
    }
    virtual void OnDestruction() {
        // The registry holds a plain pointer to this manager, so the entry must go before the
        // object does.
        if (useUIEvents) Events::UIEvents::Unsubscribe(*this);
        engine::SceneManager::sceneLoaded().RemoveListener(SceneLoadedDelegate());
        // Withdraws this manager from DataEventTypes, where RegisterDataListener may have left a
        // pointer to it.
        detail::DataEventTypes<TWindows>::Forget(this);
    }

    // Template index built once by Init; it holds copies, so later edits to templates do not reach
    // it.
    std::map<TWindows, WindowTemplate> typeToWindowInfo;
    // Windows made so far, entered by GetWindow.
    std::map<TWindows, engine::Ptr<UIWindowBase>> typeToWindow;
    std::unordered_map<std::type_index, std::function<void()>> eventAggregatorListeners;
    // Indirection for untyped window events: the bus handler calls whatever is stored here, so a
    // derived class can replace the reaction.
    std::function<void(const ScreenEvent<TWindows>&)> OnRecieveEventAction;

private:
    void Init() {
        if (useUIEvents) Events::UIEvents::Subscribe(*this);
        OnRecieveEventAction = [this](const ScreenEvent<TWindows>& e) { OnRecieveEvent(e); };
        engine::SceneManager::sceneLoaded().AddListener(SceneLoadedDelegate());
        for (const WindowTemplate& entry : templates) {
            // Entries without a template or with a value outside the enumeration are skipped
            // without a message.
            if (!entry.template_ || !detail::IsDefined(entry.type)) continue;
            // The first entry of a type wins. If two entries share a type with orders 0 and 5, the
            // window gets order 0.
            if (typeToWindowInfo.contains(entry.type)) {
                engine::Debug::LogWarning("UIManager contains two or more items with type {0}.",
                                          detail::EnumText(entry.type));
                continue;
            }
            typeToWindowInfo.emplace(entry.type, entry);
        }
    }

    // Adding and removing both build the delegate here, so the two calls name the same object and
    // method.
    engine::Delegate<void(engine::Scene, engine::LoadSceneMode)> SceneLoadedDelegate() {
        return engine::Delegate<void(engine::Scene, engine::LoadSceneMode)>(this,
                                                                            &UIManagerBase::OnSceneLoaded);
    }

    void OnSceneLoaded(engine::Scene, engine::LoadSceneMode) {
        if (!useEventAggregator) return;
        // The bus forgets every subscription when a scene unloads.
        const Events::Data::ListenerKey key(static_cast<const engine::Object*>(this));
        // Removing first keeps a single subscription even if an earlier one is still on the bus.
        Events::EventAggregator::RemoveListener<ScreenEvent<TWindows>>(key);
        Events::EventAggregator::AddListener<ScreenEvent<TWindows>>(
            key, typename Events::Data::StaticEventContainer<ScreenEvent<TWindows>>::Handler(
                     [this](const ScreenEvent<TWindows>& e) { OnRecieveEventAction(e); }));
        for (const auto& [type, subscribe] : eventAggregatorListeners)
            subscribe();
    }

    void PreCreateWindows() {
        for (const auto& [type, entry] : typeToWindowInfo) {
            if (!entry.preCreate) continue;
            // Passes true whatever allowAutoInstantiateWindows says, since preCreate asks for the
            // window explicitly. Hide(false) skips the close handlers, because no open handler has
            // run.
            if (UIWindowBase* w = GetWindow(type, true)) w->Hide(false);
        }
    }

    // Returns the made window, or makes one if allowed. Null means that creation was not allowed,
    // that no usable template is indexed, or that instantiation gave nothing.
    UIWindowBase* GetWindow(TWindows type, bool allowInstantiate) {
        if (UIWindowBase* made = FindWindow(type)) return made;
        if (!allowInstantiate) return nullptr;
        const auto info = typeToWindowInfo.find(type);
        if (info == typeToWindowInfo.end()) {
            engine::Debug::LogWarning("UIManager: Can't create {0} window, because prefab is null.",
                                      detail::EnumText(type));
            return nullptr;
        }
        const engine::Ptr<UIWindowBase> window =
            engine::Instantiate(info->second.template_, engine::Ptr<engine::Transform>(transform()));
        if (!window) return nullptr;
        // Init finds the window's canvas, and SetCanvasOrder does nothing without it, so this
        // order matters. The window enters the map last, so handlers run by Init cannot yet find
        // it through the manager.
        window->Init(this);
        if (overrideCanvasesOrder) window->SetCanvasOrder(info->second.order);
        typeToWindow[type] = window;
        return window.get();
    }

    void OnRecieveEvent(const ScreenEvent<TWindows>& e) { Apply(e.eventType, e.screen); }
    template <class TData>
    void OnRecieveEvent(const ScreenEvent<TWindows, TData>& e) {
        // Apply runs first so that a Show event can create the window; SendData does not create
        // one and would otherwise lose the data. The data follows whatever the event type is, even
        // after a Hide.
        Apply(e.eventType, e.screen);
        SendData(e.screen, e.data);
    }
    // Show, hide or hide all; a data refresh is only the data the typed event carries.
    void Apply(UIEvent eventType, TWindows screen) {
        switch (eventType) {
            case UIEvent::Show:
                ShowWindow(screen);
                break;
            case UIEvent::Hide:
                HideWindow(screen);
                break;
            case UIEvent::HideAll:
                HideAllWindows(true);
                break;
            case UIEvent::RefreshData:
                break;
        }
    }

    template <class F>
    void ForEachShown(F&& f) {
        // The active state is tested just before each call, so a window hidden by an earlier one
        // in the same pass is skipped. A window made during the pass is reached only if its key
        // sorts after the current one.
        for (auto& [type, w] : typeToWindow)
            if (w && w->IsActive()) f(*w);
    }
};

}  // namespace Quarn::UI
