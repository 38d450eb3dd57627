#pragma once
// The participants of the local event hubs: every member is an ILESComponent; hubs are composites,
// listeners are leaves.
#include <cstdint>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"
#include "toolkit/events/LESEnumTypes.h"

namespace engine {
class Object;
}  // namespace engine

namespace Quarn::Events {

class LESAggregator;

class ILESComponent {
public:
    virtual ~ILESComponent() = default;
    virtual bool IsComposite() const = 0;
    virtual const std::string& name() const = 0;
    // The engine object behind the member, or null for a plain object; hubs use it to tell a
    // destroyed member from a live one.
    virtual const engine::Object* LESObject() const = 0;
};

// A member that wants to know which hub it is attached to (none when detached).
class ILESRawListener {
public:
    virtual ~ILESRawListener() = default;
    virtual void SetCurrentLocalEventsService(engine::Ptr<LESAggregator> hub) = 0;
};

using LESCallback = engine::Delegate<void()>;

// One selected enumeration value with the callback a hub files under its event id.
class ILESContainer {
public:
    virtual ~ILESContainer() = default;
    virtual const LESCallback& Callback() const = 0;
    virtual std::int32_t EnumType() const = 0;   // 0 without a value
    virtual EnumValue GetEnumValue() const = 0;  // empty without a value
    virtual std::int64_t EventHashCode() const = 0;
    virtual void SetCallback(LESCallback callback) = 0;
    virtual void HashEventCode() = 0;
};

// A listener with event containers.
class ILESListener {
public:
    virtual ~ILESListener() = default;
    virtual int ContainersCount() const = 0;
    virtual ILESContainer* GetContainer(int index) = 0;
    // Binds each container's callback and computes its event id.
    virtual void HashCallbacks() = 0;
};

// Marks a code callback holder (LESAggregatorCallbackEx).
class ILESCallback {
public:
    virtual ~ILESCallback() = default;
};

}  // namespace Quarn::Events
