#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "toolkit/events/EventLevel.h"
#include "toolkit/events/LESComponent.h"

namespace Quarn::Events {

class LESAggregator;

namespace Utils {

class LESUtils {
public:
    // The hub itself, its parent or its root; a missing link falls back to the hub itself.
    static engine::Ptr<LESAggregator> GetAggregatorByEventLevel(const engine::Ptr<LESAggregator>& hub,
                                                                Data::EventLevel level);

    // Clears `list` and fills it from `start` down: an object's LESComponents in their order (the
    // collecting hub left out); an object holding a hub gives only its hub, which collects its own
    // subtree at once, and the walk does not go below it.
    static void CollectListeners(LESAggregator* collecting, const engine::GameObject& start,
                                 std::vector<engine::Ptr<Composite::LESComponent>>& list,
                                 bool addComponentsAndSubscribe);

private:
    static void Walk(LESAggregator* collecting, const engine::GameObject& go,
                     std::vector<engine::Ptr<Composite::LESComponent>>& list, bool add);
};

}  // namespace Utils
}  // namespace Quarn::Events
