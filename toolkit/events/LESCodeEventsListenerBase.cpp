/*
 * Keeps a listener's hub pointer in step with its connection notifications, and takes the listener
 * out of that hub on destruction.
 */
#include "toolkit/events/LESCodeEventsListenerBase.h"

#include "toolkit/events/LESAggregator.h"

namespace Quarn::Events {

void LESCodeEventsListenerBase::SetCurrentLocalEventsService(engine::Ptr<LESAggregator> hub) {
    if (!hub) {
        OnLocalServiceConnectChanged(false);
        _currEventService = nullptr;
        return;
    }
    // Stored before the notification, so an override can already reach the new hub through
    // CurrEventService.
    _currEventService = hub;
    OnLocalServiceConnectChanged(true);
}

void LESCodeEventsListenerBase::OnDestroy() {
    if (LESAggregator* hub = _currEventService.get()) hub->RemoveComponent(*this);
}

}  // namespace Quarn::Events
