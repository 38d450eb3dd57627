#pragma once
#include <any>

#include "foundation/eventsystem/BaseEvent.h"

namespace Tolvic::EventSystem::Streams {

// The event a stream delivers: its key and the published payload.
class StreamEvent : public BaseEvent {
public:
    StreamEvent(EventKey key, std::any data) : BaseEvent(std::move(key)), _data(std::move(data)) {}

    const std::any& Data() const { return _data; }
    template <class T>
    const T* DataAs() const {
        return std::any_cast<T>(&_data);
    }

private:
    std::any _data;
};

}  // namespace Tolvic::EventSystem::Streams
