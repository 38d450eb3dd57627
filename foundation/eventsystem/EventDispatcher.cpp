/*
 * Routes events to listeners by key over copy-on-write lists: a change builds a new vector and
 * swaps it in, while a running dispatch keeps the old one alive through its own shared pointer.
 */
#include "foundation/eventsystem/EventDispatcher.h"

#include <algorithm>

namespace Tolvic::EventSystem {

void EventDispatcher::AddEventListener(const EventKey& key, const EventCallback& listener) {
    auto& slot = _listeners[key];
    auto next = std::make_shared<List>(slot ? *slot : List{});
    // With A and B registered, adding C stores a new {A, B, C}; a dispatch under way still walks
    // {A, B}.
    next->push_back(listener);
    slot = std::move(next);
}

void EventDispatcher::RemoveEventListener(const EventKey& key, const EventCallback& listener) {
    auto it = _listeners.find(key);
    if (it == _listeners.end()) return;
    const List& current = *it->second;
    auto pos = std::find(current.begin(), current.end(), listener);
    if (pos == current.end()) return;
    auto next = std::make_shared<List>(current);
    // The match was found in the old list, so its offset is carried over to the copy.
    next->erase(next->begin() + (pos - current.begin()));
    if (next->empty()) {
        // HasListeners tests only for the key, so an empty list left here would make it return
        // true.
        _listeners.erase(it);
        return;
    }
    it->second = std::move(next);
}

void EventDispatcher::Deliver(const std::shared_ptr<const List>& list, const BaseEvent& e) {
    if (!list) return;
    for (const auto& listener : *list) {
        try {
            listener(e);
        } catch (...) {
            // One listener's failure is its own: the publisher and the other listeners go on.
        }
    }
}

void EventDispatcher::DispatchEvent(const BaseEvent& e) {
    const auto common = _commonListeners;
    Deliver(common, e);
    auto it = _listeners.find(e.Type());
    if (it == _listeners.end()) return;
    // A listener that removes the key's last entry erases the map node behind `it`; this copy
    // keeps the list valid.
    const auto snapshot = it->second;
    Deliver(snapshot, e);
}

std::size_t EventDispatcher::ListenerCount(const EventKey& key) const {
    auto it = _listeners.find(key);
    return it == _listeners.end() ? 0 : it->second->size();
}

}  // namespace Tolvic::EventSystem
