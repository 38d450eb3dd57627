#pragma once
#include <functional>
#include <typeindex>
#include <utility>

namespace Quarn::UI {

class IUIWindow;

// A component of a window that takes part in its lifecycle.
class IWindowComponent {
public:
    virtual ~IWindowComponent() = default;
    virtual bool IsActiveAndEnabled() const = 0;
};

class IWindowCreatedHandler : public virtual IWindowComponent {
public:
    virtual void OnCreated() = 0;
};
class IWindowDataListener : public virtual IWindowComponent {
public:
    virtual void OnRegisterDataCallbacks(IUIWindow& window) = 0;
};
class IWindowOpenHandler : public virtual IWindowComponent {
public:
    virtual void OnOpen() = 0;
};
class IWindowCloseHandler : public virtual IWindowComponent {
public:
    virtual void OnClose() = 0;
};
class IWindowFrameHandler : public virtual IWindowComponent {
public:
    virtual void OnFrame() = 0;
};
class IWindowLateFrameHandler : public virtual IWindowComponent {
public:
    virtual void OnLateFrame() = 0;
};
class IWindowFixedStepHandler : public virtual IWindowComponent {
public:
    virtual void OnFixedStep() = 0;
};
class IWindowLifeCircleHandler : public IWindowCreatedHandler,
                                 public IWindowOpenHandler,
                                 public IWindowCloseHandler {};

// The manager side a window talks to.
class IUIManager {
public:
    virtual ~IUIManager() = default;
    virtual std::type_index WindowEnumType() const = 0;
    virtual void HideAllWindows() = 0;
    // A window of this manager receives data of this type; the manager listens for it on the bus.
    virtual void RegisterDataListener(std::type_index dataType) = 0;
};

// A window as its data listeners see it.
class IUIWindow {
public:
    virtual ~IUIWindow() = default;

    template <class T>
    void RegisterDataListener(std::function<void(const T&)> handler) {
        if (!handler) return;
        AddDataHandler(typeid(T),
                       [h = std::move(handler)](const void* data) { h(*static_cast<const T*>(data)); });
    }

protected:
    virtual void AddDataHandler(std::type_index type, std::function<void(const void*)> handler) = 0;
};

}  // namespace Quarn::UI
