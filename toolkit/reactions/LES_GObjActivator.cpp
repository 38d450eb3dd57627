/*
 * Switches game objects on and off when a container arrives. Default works straight from the
 * container's two lists, while the other modes pass one list to ApplyList, which settles the state
 * of allObjects by membership.
 */
#include "toolkit/reactions/LES_GObjActivator.h"

#include <algorithm>

namespace Quarn::Events::Components {

void LES_GObjActivator::OnLocalEventRecieved(ModelObjEventContainer& container) {
    using Actions = ModelObjEventContainer::Actions;
    switch (container.behavior) {
        case Actions::Default:
            for (const auto& go : container.activateObjsList)
                if (go) go->SetActive(true);
            // Deactivation comes second, so an object in both lists ends up inactive.
            for (const auto& go : container.deactivateObjsList)
                if (go) go->SetActive(false);
            break;
        case Actions::WhiteList:
            ApplyList(container.activateObjsList, true);
            break;
        case Actions::BlackList:
            ApplyList(container.deactivateObjsList, false);
            break;
    }
}

void LES_GObjActivator::ApplyList(const std::vector<engine::Ptr<engine::GameObject>>& chosen,
                                  bool activeWhenChosen) {
    _chosen.clear();
    for (const auto& go : chosen)
        if (const engine::GameObject* g = go.get()) _chosen.push_back(g);
    for (const auto& p : allObjects) {
        engine::GameObject* go = p.get();
        if (!go) continue;
        const bool inSet = std::find(_chosen.begin(), _chosen.end(), go) != _chosen.end();
        // With allObjects A, B, C and B chosen, a white list gives off, on, off and a black list
        // gives on, off, on.
        const bool target = inSet ? activeWhenChosen : !activeWhenChosen;
        if (go->activeSelf() != target) go->SetActive(target);
    }
}

}  // namespace Quarn::Events::Components
