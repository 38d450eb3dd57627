#pragma once
#include <any>

#include "foundation/eventsystem/EventCallback.h"
#include "foundation/eventsystem/EventDispatcher.h"
#include "foundation/eventsystem/streams/StreamEvent.h"

namespace Tolvic::EventSystem::Streams {

// One process-wide dispatcher per key type, so a publisher and subscribers that never see each other
// meet by key.
template <class T>
class GameStream {
public:
    GameStream() = delete;

    static void AddEventListener(const T& key, const EventCallback& listener) {
        Dispatcher().AddEventListener(EventKey(key), listener);
    }
    static void RemoveEventListener(const T& key, const EventCallback& listener) {
        Dispatcher().RemoveEventListener(EventKey(key), listener);
    }
    // Returns after every listener of `key` has run.
    static void DispatchEvent(const T& key, std::any data) {
        Dispatcher().DispatchEvent(StreamEvent(EventKey(key), std::move(data)));
    }

    static EventDispatcher& Dispatcher() {
        static EventDispatcher dispatcher;
        return dispatcher;
    }
};

}  // namespace Tolvic::EventSystem::Streams
