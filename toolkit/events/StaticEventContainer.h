/*
 * Keeps the subscriptions for one payload type in two places that must change together: an event
 * that calls the handlers, and a list that records which listener owns which handler. AddListener
 * and RemoveListener update both. Invoke first sweeps out entries whose listener is gone, then
 * fires the event. Get builds the shared state on first use and registers CleanupAll, which
 * empties both places.
 */
#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Event.h"
#include "toolkit/events/EventContainer.h"
#include "toolkit/events/ListenerWeakReference.h"

namespace Quarn::Events {
class EventAggregator;
}  // namespace Quarn::Events

namespace Quarn::Events::Data {

namespace detail {
// Registers a container's clean-up with the bus (and sets the bus up on its first use).
void RegisterStaticContainer(void (*cleanupAll)());
}  // namespace detail

// The bus's storage for one payload type: one set of statics per T, reached without look-up.
template <class T>
class StaticEventContainer {
public:
    using Entry = ListenerWeakReference<T>;
    using Handler = typename Entry::Handler;

    // A live listener has one handler per payload type: subscribing again replaces the old handler
    // and moves the listener to the end. A null or dead listener is stored too, but the next
    // Invoke removes it before the handlers run.
    static void AddListener(const ListenerKey& listener, Handler handler) {
        State& s = Get();
        RemoveListener(listener);
        Entry entry = Entry::Make(listener, EventContainer<T>::Guard(listener, std::move(handler)));
        // Must come before the move below, which may leave entry.eventHandler empty.
        s.eventHandlers.AddListener(entry.eventHandler);
        s.listeners.push_back(std::move(entry));
    }
    static void RemoveListener(const ListenerKey& listener) {
        Entry entry;
        int index = -1;
        if (TryGetWeakRefOfListener(listener, entry, index)) RemoveListener(entry, index);
    }
    // The first entry, in subscription order, that still yields `listener`.
    static bool TryGetWeakRefOfListener(const ListenerKey& listener, Entry& out, int& index) {
        State& s = Get();
        for (std::size_t i = 0; i < s.listeners.size(); ++i) {
            if (s.listeners[i].weakListener.Yields(listener)) {
                out = s.listeners[i];
                index = static_cast<int>(i);
                return true;
            }
        }
        out = Entry{};
        index = -1;
        return false;
    }
    // index -1: the first entry equal to `entry`.
    static void RemoveListener(const Entry& entry, int index) {
        State& s = Get();
        s.eventHandlers.RemoveListener(entry.eventHandler);
        // A valid index wins over the entry: the record at that place is erased without being
        // compared, so the index must come from a look-up made since the list last changed.
        if (index >= 0 && static_cast<std::size_t>(index) < s.listeners.size()) {
            s.listeners.erase(s.listeners.begin() + index);
            return;
        }
        for (auto it = s.listeners.begin(); it != s.listeners.end(); ++it) {
            if (*it == entry) {
                s.listeners.erase(it);
                return;
            }
        }
    }
    static void CleanDeadReferences() {
        State& s = Get();
        // With dead entries at 0 and 1, removing the first takes i to -1, the loop brings it back
        // to 0, and the second is found there.
        for (int i = 0; i < static_cast<int>(s.listeners.size()); ++i) {
            if (s.listeners[static_cast<std::size_t>(i)].IsDead()) {
                const Entry dead = s.listeners[static_cast<std::size_t>(i)];
                RemoveListener(dead, i);
                --i;  // the next entry moved into this place
            }
        }
    }
    static void Invoke(const T& value) {
        CleanDeadReferences();
        Get().eventHandlers.Invoke(value);
    }
    static void CleanupAll() {
        State& s = Get();
        s.eventHandlers.RemoveAllListeners();
        s.listeners.clear();
    }
    // Includes dead listeners that have not been swept out yet.
    static std::size_t ListenerCount() { return Get().listeners.size(); }

private:
    struct State {
        engine::Event<const T&> eventHandlers;
        std::vector<Entry> listeners;
    };
    static State& Get() {
        static State* state = [] {
            static State s;
            s.listeners.reserve(32);
            // Runs while `state` is still being initialized, so this call may store the pointer
            // but not call it: CleanupAll uses Get, which must not be re-entered here.
            detail::RegisterStaticContainer(&StaticEventContainer::CleanupAll);
            return &s;
        }();
        return *state;
    }
};

}  // namespace Quarn::Events::Data
