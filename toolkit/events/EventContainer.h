#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Event.h"
#include "toolkit/events/IEventContainer.h"
#include "toolkit/events/ListenerWeakReference.h"

namespace Quarn::Events::Data {

// Typed handlers of one payload type, each tied weakly to its listener. A listener that is gone is
// dropped before the next delivery and never called, not even by a delivery already running.
template <class T>
class EventContainer final : public IEventContainer {
public:
    using Entry = ListenerWeakReference<T>;
    using Handler = typename Entry::Handler;

    EventContainer() { deadReferences.reserve(16); }

    // Re-adding a listener replaces its handler and moves it last.
    void AddListener(const ListenerKey& listener, Handler handler) {
        if (HasListener(listener)) RemoveListener(listener);
        Entry entry = Entry::Make(listener, Guard(listener, std::move(handler)));
        eventHandlers.AddListener(entry.eventHandler);
        listenersHashSet.push_back(std::move(entry));
    }
    void RemoveListener(const ListenerKey& listener) {
        Entry entry;
        if (TryGetWeakRefOfListener(listener, entry)) RemoveListener(entry);
    }
    void RemoveListener(const Entry& entry) {
        eventHandlers.RemoveListener(entry.eventHandler);
        auto it = std::find(listenersHashSet.begin(), listenersHashSet.end(), entry);
        if (it != listenersHashSet.end()) listenersHashSet.erase(it);
    }
    bool HasListener(const ListenerKey& listener) const {
        Entry entry;
        return TryGetWeakRefOfListener(listener, entry);
    }
    bool TryGetWeakRefOfListener(const ListenerKey& listener, Entry& out) const {
        for (const Entry& e : listenersHashSet) {
            if (e.weakListener.Yields(listener)) {
                out = e;
                return true;
            }
        }
        out = Entry{};
        return false;
    }

    void CleanDeadReferences() {
        for (const Entry& e : listenersHashSet)
            if (e.IsDead()) deadReferences.push_back(e);
        for (const Entry& e : deadReferences)
            RemoveListener(e);
        deadReferences.clear();
    }

    // Handlers added or removed by a handler take effect from the next Invoke.
    void Invoke(const T& value) {
        CleanDeadReferences();
        eventHandlers.Invoke(value);
    }

    void CleanupAll() override {
        eventHandlers.RemoveAllListeners();
        listenersHashSet.clear();
        deadReferences.clear();
    }

    std::size_t ListenerCount() const { return listenersHashSet.size(); }

    // A handler that runs only while its listener exists.
    static Handler Guard(const ListenerKey& listener, Handler handler) {
        return Handler([listener, handler = std::move(handler)](const T& value) {
            if (!listener.IsDead()) handler(value);
        });
    }

private:
    engine::Event<const T&> eventHandlers;
    std::vector<Entry> listenersHashSet;  // membership only; order not relied on
    std::vector<Entry> deadReferences;
};

}  // namespace Quarn::Events::Data
