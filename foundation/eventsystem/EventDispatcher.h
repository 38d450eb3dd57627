#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/eventsystem/BaseEvent.h"
#include "foundation/eventsystem/EventCallback.h"
#include "foundation/eventsystem/EventKey.h"

namespace Tolvic::EventSystem {

// Listeners per key, in registration order and without de-duplication. Every delivery is shielded
// from the others: a listener that throws is skipped and the next one runs.
class EventDispatcher {
public:
    EventDispatcher() = default;
    virtual ~EventDispatcher() = default;

    virtual void AddEventListener(const EventKey& key, const EventCallback& listener);
    // Removes the first equal entry; a key left without listeners is dropped.
    virtual void RemoveEventListener(const EventKey& key, const EventCallback& listener);
    virtual void DispatchEvent(const BaseEvent& e);

    bool HasListeners(const EventKey& key) const { return _listeners.contains(key); }
    std::size_t ListenerCount(const EventKey& key) const;

private:
    using List = std::vector<EventCallback>;
    // Each list is replaced on change, so a dispatch walks the list it started with even when one of
    // its listeners subscribes or unsubscribes.
    static void Deliver(const std::shared_ptr<const List>& list, const BaseEvent& e);

    std::unordered_map<EventKey, std::shared_ptr<const List>> _listeners;
    std::shared_ptr<const List> _commonListeners;
};

}  // namespace Tolvic::EventSystem
