#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ptr.h"
#include "foundation/observer/ChangedEventHandler.h"
#include "foundation/observer/ERespond.h"

// A scene component others can observe: one ordered list of listeners, each called with every event.
// A dispatch runs the list as it was when the dispatch began, so a listener may subscribe or
// unsubscribe (itself or another) while it is being called.
class EComponent : public engine::Behaviour {
public:
    using ListenerList = engine::Event<engine::Ptr<EComponent>, const Tolvic::Observer::ERespond&>;

    // Appends the listener unless an equal one is already there.
    void AddEventListener(const Tolvic::Observer::ChangedEventHandler& observer);
    // Removes the last listener equal to `observer`; an absent one is ignored.
    void RemoveEventListener(const Tolvic::Observer::ChangedEventHandler& observer);
    // Calls every listener in order with (this, e) before returning. A listener's exception ends the
    // dispatch and reaches the caller.
    void DispatchEvent(const Tolvic::Observer::ERespond& e);

    const ListenerList& EventListener() const { return _eventListener; }

private:
    ListenerList _eventListener;
};
