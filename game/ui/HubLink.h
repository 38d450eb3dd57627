#pragma once
// Adds or removes one component's handler on a hub event. The handler is the same delegate both ways,
// so a component that links in OnEnable and unlinks in OnDisable leaves nothing behind; overloaded
// handlers are picked by the event's arguments.
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"

namespace Gorvane::UI {

template <class C, class... A>
void Link(bool attach, engine::Event<A...>& event, C* target, void (C::*handler)(A...)) {
    const engine::Delegate<void(A...)> delegate(target, handler);
    if (attach)
        event += delegate;
    else
        event -= delegate;
}

}  // namespace Gorvane::UI
