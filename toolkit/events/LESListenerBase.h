#pragma once
#include <cstddef>
#include <type_traits>
#include <vector>

#include "toolkit/events/LESCodeEventsListenerBase.h"
#include "toolkit/events/LESContainerBase.h"

namespace Quarn::Events {

// A listener with editor-set event containers; the hub calls OnLocalEventRecieved with the
// container whose value was raised.
template <class TContainer>
class LESListenerBase : public LESCodeEventsListenerBase, public ILESListener {
    static_assert(std::is_base_of_v<LESContainerBase, TContainer>, "containers derive from LESContainerBase");

public:
    int ContainersCount() const override { return static_cast<int>(events.size()); }
    ILESContainer* GetContainer(int index) override {
        return index >= 0 && static_cast<std::size_t>(index) < events.size()
                   ? &events[static_cast<std::size_t>(index)]
                   : nullptr;
    }
    // Binds once: a container that already has a callback keeps it and its id.
    void HashCallbacks() override {
        for (std::size_t i = 0; i < events.size(); ++i) {
            TContainer& c = events[i];
            if (c.Callback()) continue;
            c.HashEventCode();
            // Tied to this listener: once it is destroyed the callback does nothing.
            c.SetCallback(LESCallback::Bound(this, [this, i] {
                if (i < events.size()) OnLocalEventRecieved(events[i]);
            }));
        }
    }
    virtual void OnLocalEventRecieved(TContainer& container) = 0;

    template <class V>
    void Fields(V& v) {
        v("events", events);
    }

    std::vector<TContainer> events;
};

}  // namespace Quarn::Events
