/*
 * Wraps a bare callback in a component that a hub can hold. The template builds the holder and
 * joins it to the hub; the pointer it returns is what the other two functions take to leave the
 * hub or join one again.
 */
#pragma once
#include <memory>

#include "toolkit/events/InspectorEventReciever.h"
#include "toolkit/events/LESAggregator.h"

namespace Quarn::Events {

// Code answers to one enumeration value on a hub, without a component.
class LESAggregatorCallbackEx {
public:
    template <class T>
    static std::shared_ptr<ILESCallback> AddCallback(LESAggregator& hub, T value, LESCallback callback) {
        auto holder = std::make_shared<InspectorEventReciever<T>>(value, std::move(callback));
        hub.AddComponent(std::static_pointer_cast<ILESComponent>(holder));
        return holder;
    }
    static void AddCallback(LESAggregator& hub, const std::shared_ptr<ILESCallback>& holder) {
        // A null holder, or one that is not also an ILESComponent, casts to null and is ignored.
        if (auto member = std::dynamic_pointer_cast<ILESComponent>(holder)) hub.AddComponent(member);
    }
    static void RemoveCallback(LESAggregator& hub, const std::shared_ptr<ILESCallback>& holder) {
        if (auto* member = dynamic_cast<ILESComponent*>(holder.get())) hub.RemoveComponent(*member);
    }
};

}  // namespace Quarn::Events
