/*
 * Switches a screen on and off and calls the derived class to build or tear down its content. A
 * screen with a canvas is toggled through the canvas, so its object stays active; without one the
 * whole object is toggled.
 */
#include "toolkit/windows/UIScreenBase.h"

#include "engine/core/GameObject.h"

namespace Quarn::UI {

void UIScreenBase::Awake() {
    selfCanvas = GetComponent<engine::Canvas>();
    if (selfCanvas) selfCanvas->SetOverrideSorting(true);
    OnCreated();
}

bool UIScreenBase::IsActive() const {
    return selfCanvas ? selfCanvas->enabled() : gameObject().activeSelf();
}

void UIScreenBase::SetActiveState(bool active) {
    if (selfCanvas)
        selfCanvas->SetEnabled(active);
    else
        gameObject().SetActive(active);
}

void UIScreenBase::SetData(ScreenData& screenData, bool callRefresh) {
    data.context = screenData.context;
    if (callRefresh) RefreshData();
}

void UIScreenBase::Show(ScreenData& screenData) {
    // The context is stored first because Fabricate may read it, and the screen is already active
    // when Fabricate runs.
    data.context = screenData.context;
    SetActiveState(true);
    Fabricate();
}

void UIScreenBase::Hide(bool callDefabricate) {
    SetActiveState(false);
    if (callDefabricate) Defabricate();
}

}  // namespace Quarn::UI
