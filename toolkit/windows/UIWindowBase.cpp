/*
 * Gathers the lifecycle components of a window and its children, and runs their handlers as the
 * window is created, shown and hidden. Init must come first: it sets the manager, the canvas and
 * the executer on which the other calls depend. Data handlers are kept by type and announced to
 * the manager, so that it can listen for that type.
 */
#include "toolkit/windows/UIWindowBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"

namespace Quarn::UI {

namespace {
// Both pointers refer to the same component; the executer takes it under both types.
struct Found {
    engine::Component* component;
    IWindowComponent* asWindowComponent;
};

// Depth first: an object's own components before its children, children in order.
void Collect(const engine::GameObject& go, std::vector<Found>& out) {
    for (const auto& c : go.components())
        if (auto* w = dynamic_cast<IWindowComponent*>(c.get())) out.push_back({c.get(), w});
    for (const engine::Transform* child : go.transform().children())
        Collect(child->gameObject(), out);
}
}  // namespace

bool UIWindowBase::IsActive() const {
    // SetActiveState uses the same condition; the two must agree, or Show and Hide would test one
    // switch and flip the other.
    if (useCanvasDisableIfPossible && selfCanvas) return selfCanvas->enabled();
    return gameObject().activeSelf();
}

void UIWindowBase::SetActiveState(bool active) {
    if (useCanvasDisableIfPossible && selfCanvas)
        selfCanvas->SetEnabled(active);
    else
        gameObject().SetActive(active);
}

void UIWindowBase::Init(IUIManager* manager) {
    myUIManager = manager;
    const auto* managerObject = dynamic_cast<const engine::Object*>(manager);
    // The handle lets AddDataHandler find out later whether the manager still exists, which the
    // plain pointer cannot tell.
    myUIManagerHandle = managerObject ? managerObject->handle() : engine::ObjectHandle{};
    selfCanvas = GetComponent<engine::Canvas>();
    if (selfCanvas) selfCanvas->SetOverrideSorting(true);

    static std::vector<Found> allComponentsBuffer;  // scratch, reused by every window
    allComponentsBuffer.clear();
    Collect(gameObject(), allComponentsBuffer);
    if (!componentsExecuter) componentsExecuter = std::make_unique<ComponentsExecuter>(this);
    // Copied out: handlers run below may make windows of their own.
    const std::vector<Found> found = allComponentsBuffer;
    for (const Found& f : found)
        componentsExecuter->AddComponent(*f.component, *f.asWindowComponent);

    // Created handlers run before data callbacks are registered, so a component can prepare in
    // OnCreated what its data handlers use.
    Execute<IWindowCreatedHandler>();
    Execute<IWindowDataListener>();
}

void UIWindowBase::SetCanvasOrder(int order) {
    if (selfCanvas) selfCanvas->SetSortingOrder(order);
}

void UIWindowBase::Show(bool callInternalMethod) {
    // Repeated calls stop here, so open handlers run only on a real change from hidden to shown.
    // Hide mirrors this for close handlers.
    if (IsActive()) return;
    SetActiveState(true);
    if (callInternalMethod) Execute<IWindowOpenHandler>();
}

void UIWindowBase::Hide(bool callInternalMethod) {
    if (!IsActive()) return;
    SetActiveState(false);
    if (callInternalMethod) Execute<IWindowCloseHandler>();
}

void UIWindowBase::AddDataHandler(std::type_index type, std::function<void(const void*)> handler) {
    // Handlers of one type add up and run in the order they were added. One added before Init is
    // stored but not announced, as there is no manager yet.
    typeToAction[type].push_back(std::move(handler));
    if (myUIManager && engine::detail::Resolve(myUIManagerHandle)) myUIManager->RegisterDataListener(type);
}

}  // namespace Quarn::UI
