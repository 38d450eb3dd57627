#pragma once
#include "engine/core/Ptr.h"
#include "toolkit/events/EventLevel.h"
#include "toolkit/events/LESEventSelector.h"

namespace Quarn::Events {
class LESAggregator;
}  // namespace Quarn::Events

namespace Quarn::Events::Data {

// A selector that raises its value on a hub, its parent or its root.
class LESDoEventSelector : public LESEventSelector {
public:
    // Computes the id from the current value now.
    void DoEvent(const engine::Ptr<LESAggregator>& hub) const;
    // Raises the id fixed by the last HashEventCode.
    void DoEventByHashCode(const engine::Ptr<LESAggregator>& hub) const;

    template <class V>
    void Fields(V& v) {
        LESEventSelector::Fields(v);
        v("eventLevel", eventLevel);
    }

    EventLevel eventLevel = EventLevel::Current;
};

}  // namespace Quarn::Events::Data
