/*
 * Joins a prepared list of listeners to hubs and remembers those hubs, so that OnDestroy can take
 * the listeners out again. Awake can collect the list, but connecting is left to ConnectTo.
 */
#include "toolkit/events/LESConnector.h"

#include <algorithm>

#include "toolkit/events/LESAggregator.h"
#include "toolkit/events/LESUtils.h"

namespace Quarn::Events {

void LESConnector::CollectListeners() {
    Utils::LESUtils::CollectListeners(nullptr, gameObject(), addComponentsList, false);
}

void LESConnector::ConnectTo(const engine::Ptr<LESAggregator>& hub) {
    if (!hub) return;
    connectedLocalEvents.push_back(hub);
    // The hub gets the list as it stands now; listeners put in it afterwards are not passed on.
    hub->AddComponents(addComponentsList);
}

void LESConnector::DisconnectFrom(const engine::Ptr<LESAggregator>& hub) {
    if (!hub) return;
    auto it = std::find_if(connectedLocalEvents.begin(), connectedLocalEvents.end(),
                           [&](const engine::Ptr<LESAggregator>& h) { return h.handle() == hub.handle(); });
    if (it != connectedLocalEvents.end()) connectedLocalEvents.erase(it);
    // Runs even when the hub was not found in connectedLocalEvents.
    hub->RemoveComponents(addComponentsList);
}

void LESConnector::Awake() {
    if (autoCollectListenersOnAwake) CollectListeners();
}

void LESConnector::OnDestroy() {
    if (!autoDisconnectOnDestroy) return;
    // Removal runs the hub's hooks; walking a copy keeps the loop valid if one of them calls
    // DisconnectFrom.
    const std::vector<engine::Ptr<LESAggregator>> hubs = connectedLocalEvents;
    for (const auto& hub : hubs)
        if (hub) hub->RemoveComponents(addComponentsList);
    connectedLocalEvents.clear();
}

}  // namespace Quarn::Events
