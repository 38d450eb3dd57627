#pragma once
#include <any>

#include "foundation/eventsystem/EventKey.h"

namespace Tolvic::EventSystem {

// Base of dispatched events: the key the dispatcher routes by, and a second object nothing reads.
class BaseEvent {
public:
    explicit BaseEvent(EventKey type, std::any target = {})
        : _type(std::move(type)), _target(std::move(target)) {}
    virtual ~BaseEvent() = default;

    const EventKey& Type() const { return _type; }
    const std::any& Target() const { return _target; }

private:
    EventKey _type;
    std::any _target;
};

}  // namespace Tolvic::EventSystem
