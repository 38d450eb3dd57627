/*
 * Describes a component that holds a list of listeners and the hubs they were connected to. Fields
 * exposes both, along with the two switches that decide whether listeners are collected at Awake
 * and disconnected on destruction.
 */
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "toolkit/events/LESComponent.h"

namespace Quarn::Events {

class LESAggregator;

// Adds a set of listeners to hubs that are not above them in the hierarchy.
class LESConnector : public engine::Behaviour {
public:
    void CollectListeners();
    void ConnectTo(const engine::Ptr<LESAggregator>& hub);
    void DisconnectFrom(const engine::Ptr<LESAggregator>& hub);

    void Awake() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("autoCollectListenersOnAwake", autoCollectListenersOnAwake);
        v("autoDisconnectOnDestroy", autoDisconnectOnDestroy);
        v("addComponentsList", addComponentsList);
        v("connectedLocalEvents", connectedLocalEvents);
    }

    bool autoCollectListenersOnAwake = false;
    // When false, OnDestroy leaves the listeners in their hubs.
    bool autoDisconnectOnDestroy = true;
    // Used both to connect and to disconnect, so an entry dropped from it while connected is no
    // longer removed by DisconnectFrom or OnDestroy.
    std::vector<engine::Ptr<Composite::LESComponent>> addComponentsList;
    std::vector<engine::Ptr<LESAggregator>> connectedLocalEvents;
};

}  // namespace Quarn::Events
