#pragma once
#include "engine/core/Ptr.h"
#include "toolkit/events/ILESComponent.h"
#include "toolkit/events/LESComponent.h"

namespace Quarn::Events {

// A leaf that knows the hub it is attached to.
class LESCodeEventsListenerBase : public Composite::LESLeaf, public ILESRawListener {
public:
    engine::Ptr<LESAggregator> CurrEventService() const { return _currEventService; }
    void SetCurrEventService(engine::Ptr<LESAggregator> hub) { _currEventService = hub; }

    // Detaching tells the subclass first, while it still sees the old hub.
    void SetCurrentLocalEventsService(engine::Ptr<LESAggregator> hub) override;
    virtual void OnLocalServiceConnectChanged(bool /*isActive*/) {}

    // Leaves its hub, so a destroyed listener is never called. Subclasses that override it call it.
    void OnDestroy() override;

private:
    engine::Ptr<LESAggregator> _currEventService;
};

}  // namespace Quarn::Events
