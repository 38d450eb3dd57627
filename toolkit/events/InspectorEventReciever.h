/*
 * Lets plain code answer one enumeration value through the same path as a component listener. When
 * a hub registers it, the hub sets itself as the current one, asks for the id to be hashed, then
 * fetches the single container and files its callback under that id. The object plays both
 * listener and container, so no separate container has to be allocated or owned.
 */
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/Ptr.h"
#include "toolkit/events/ILESComponent.h"
#include "toolkit/events/LESAggregator.h"

namespace Quarn::Events {

// A code callback for one value of the enumeration T, attached to a hub like a listener with one
// container (itself). A plain object: the hub keeps it alive while it is a member.
template <class T>
class InspectorEventReciever final : public ILESComponent,
                                     public ILESRawListener,
                                     public ILESListener,
                                     public ILESContainer,
                                     public ILESCallback {
    static_assert(std::is_enum_v<T>, "InspectorEventReciever answers one enumeration value");

public:
    InspectorEventReciever(T value, LESCallback callback)
        : _callback(std::move(callback)), _enumValue(value) {}

    int ContainersCount() const override { return 1; }
    // The index is ignored because the count is fixed at 1.
    ILESContainer* GetContainer(int) override { return this; }
    // The callback was supplied at construction, so only the id is left to compute.
    void HashCallbacks() override { HashEventCode(); }
    void SetCurrentLocalEventsService(engine::Ptr<LESAggregator> hub) override { currAggregator = hub; }
    const LESCallback& Callback() const override { return _callback; }
    std::int32_t EnumType() const override { return LESEnumTypes::IdOf<T>(); }
    EnumValue GetEnumValue() const override { return LESEnumTypes::ValueOf(_enumValue); }
    std::int64_t EventHashCode() const override { return _eventHashCode; }
    // A hub files the callback it reads at registration, so set a new one before the object is
    // added.
    void SetCallback(LESCallback callback) override { _callback = std::move(callback); }
    // The id stays 0 until this runs, and the hub therefore calls HashCallbacks before reading it.
    void HashEventCode() override { _eventHashCode = LESAggregator::EventIdOf(_enumValue); }
    bool IsComposite() const override { return false; }
    // The return type is a reference, so the string needs static storage.
    const std::string& name() const override {
        static const std::string kName = "InspectorEventReciever";
        return kName;
    }
    const engine::Object* LESObject() const override { return nullptr; }

    engine::Ptr<LESAggregator> currAggregator;

private:
    LESCallback _callback;
    T _enumValue;
    std::int64_t _eventHashCode = 0;
};

}  // namespace Quarn::Events
