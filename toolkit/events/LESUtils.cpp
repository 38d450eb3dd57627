/*
 * Picks the hub an event goes to and gathers the LESComponents that a hub serves. CollectListeners
 * empties the list and starts Walk, which recurses through the transform tree and appends an
 * object's components before those of its children. Where an object holds another composite, Walk
 * goes no deeper and has the hub there gather its own subtree through CollectChildComponents.
 */
#include "toolkit/events/LESUtils.h"

#include "engine/core/Transform.h"
#include "toolkit/events/LESAggregator.h"

namespace Quarn::Events::Utils {

engine::Ptr<LESAggregator> LESUtils::GetAggregatorByEventLevel(const engine::Ptr<LESAggregator>& hub,
                                                               Data::EventLevel level) {
    if (!hub) return {};
    switch (level) {
        case Data::EventLevel::Parent:
            return hub->ParentEventService() ? hub->ParentEventService() : hub;
        case Data::EventLevel::Root:
            return hub->RootEventService() ? hub->RootEventService() : hub;
        case Data::EventLevel::Current:
            break;
    }
    return hub;
}

void LESUtils::CollectListeners(LESAggregator* collecting, const engine::GameObject& start,
                                std::vector<engine::Ptr<Composite::LESComponent>>& list,
                                bool addComponentsAndSubscribe) {
    list.clear();
    Walk(collecting, start, list, addComponentsAndSubscribe);
}

// Appends without clearing, since the whole recursion shares one list. `add` has no effect on this
// walk itself; it is only handed on to nested hubs.
void LESUtils::Walk(LESAggregator* collecting, const engine::GameObject& go,
                    std::vector<engine::Ptr<Composite::LESComponent>>& list, bool add) {
    std::vector<Composite::LESComponent*> found;
    bool anyComposite = false;
    for (const auto& c : go.components()) {
        auto* les = dynamic_cast<Composite::LESComponent*>(c.get());
        // Leaving the collecting hub out here also keeps it from setting anyComposite, which would
        // end the walk on its own object.
        if (!les || les == collecting || !les->IsAlive()) continue;
        // A second hub on an object is inert; taking it would make two hubs collect each other forever.
        if (auto* hub = dynamic_cast<LESAggregator*>(les); hub && !hub->IsPrimaryOnObject()) continue;
        anyComposite = anyComposite || les->IsComposite();
        found.push_back(les);
    }
    // Tested only after the whole object is scanned: a composite may come after plain components,
    // which then must not be listed.
    if (anyComposite) {
        for (Composite::LESComponent* les : found) {
            if (auto* hub = dynamic_cast<LESAggregator*>(les)) {
                list.emplace_back(les);
                hub->CollectChildComponents(add);
            }
        }
        return;
    }
    for (Composite::LESComponent* les : found)
        list.emplace_back(les);
    for (const engine::Transform* child : go.transform().children())
        Walk(collecting, child->gameObject(), list, add);
}

}  // namespace Quarn::Events::Utils
