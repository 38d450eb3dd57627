#include "game/lobby/TutorialHooks.h"

namespace Gorvane::Merge {

TutorialHooks& TutorialHooks::Instance() {
    static TutorialHooks hooks;
    return hooks;
}

bool TutorialHooks::ScriptedTutorialActive() const {
    return scripted.isActive && scripted.isActive();
}

void TutorialHooks::OnPaidPurchase() const {
    if (!ScriptedTutorialActive()) return;
    // Either call may end the tutorial, which empties these: copies keep the second one alive.
    const auto second = scripted.secondTutorialState;
    if (const auto first = scripted.updateBuyedCount) first();
    if (second) second();
}

bool TutorialHooks::GridsTutorialReady() const {
    return grids.isReady && grids.isReady();
}

void TutorialHooks::ShowGridsTutorial(const engine::Vector3& switcherPivot) const {
    const auto show = grids.showTutorial;
    const auto frame = grids.setSwitcherPosition;
    if (show) show();
    if (frame) frame(switcherPivot);
}

void TutorialHooks::HideGridsTutorial() const {
    if (const auto hide = grids.hide) hide();
}

void TutorialHooks::ContinueGridsTutorial() const {
    if (const auto next = grids.continueTutor) next();
}

void TutorialHooks::Clear() {
    scripted = {};
    grids = {};
}

}  // namespace Gorvane::Merge
