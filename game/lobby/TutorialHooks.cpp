/*
 * Forwards the shop's events to whatever callbacks the tutorials have placed in the two shared
 * groups, and does nothing where a callback is empty. Calls of the scripted group are also dropped
 * unless its isActive callback answers true, while the grids group is called without such a check.
 * Callbacks that report an event are copied before they run, because one of them may clear the
 * hooks and so destroy the function being executed.
 */
#include "game/lobby/TutorialHooks.h"

namespace Gorvane::Merge {

TutorialHooks& TutorialHooks::Instance() {
    static TutorialHooks hooks;
    return hooks;
}

bool TutorialHooks::ScriptedTutorialActive() const {
    // The first test matters: calling an empty std::function throws.
    return scripted.isActive && scripted.isActive();
}

void TutorialHooks::OnPaidPurchase() const {
    if (!ScriptedTutorialActive()) return;
    // Either call may end the tutorial, which empties these: copies keep the second one alive.
    const auto second = scripted.secondTutorialState;
    if (const auto first = scripted.updateBuyedCount) first();
    if (second) second();
}

void TutorialHooks::OnItemStandOnCell(const engine::Ptr<ACell>& cell) const {
    if (!ScriptedTutorialActive()) return;
    if (const auto stand = scripted.onItemStandOnCell) stand(cell);
}

void TutorialHooks::OnMerge(bool playerCell) const {
    if (!ScriptedTutorialActive()) return;
    if (const auto merge = scripted.onMerge) merge(playerCell);
}

void TutorialHooks::OnCannotPay() const {
    if (!ScriptedTutorialActive()) return;
    if (const auto cannot = scripted.cannotPay) cannot();
}

bool TutorialHooks::GridsTutorialReady() const {
    return grids.isReady && grids.isReady();
}

void TutorialHooks::ShowGridsTutorial(const engine::Vector3& switcherPivot) const {
    // Both are copied before either runs, so the frame call still happens if showing the tutorial
    // changes the hooks.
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

void TutorialHooks::FrameGridsTutorialCell(const engine::Vector3& cellPosition) const {
    if (const auto frame = grids.setCellPosition) frame(cellPosition);
}

void TutorialHooks::Clear() {
    scripted = {};
    grids = {};
}

}  // namespace Gorvane::Merge
