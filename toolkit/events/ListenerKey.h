#pragma once
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"

namespace Quarn::Events::Data {

// A weak reference to the object behind a subscription: an engine object (by handle) or a plain
// object kept by shared_ptr. It never keeps its object alive and can tell when it is gone.
class ListenerKey {
public:
    ListenerKey() = default;
    ListenerKey(const engine::Object* object)  // NOLINT: a listener is named by the object itself
        : _address(object), _handle(object ? object->handle() : engine::ObjectHandle{}) {}
    ListenerKey(const engine::Object& object) : ListenerKey(&object) {}  // NOLINT
    template <class T>
    ListenerKey(const engine::Ptr<T>& object)
        : ListenerKey(static_cast<const engine::Object*>(object.get())) {}  // NOLINT
    template <class T>
    ListenerKey(const std::shared_ptr<T>& object)
        : _address(object.get()), _weak(object), _shared(true) {}  // NOLINT

    bool IsDead() const {
        if (_shared) return _weak.expired();
        return _handle.IsNull() || engine::detail::Resolve(_handle) == nullptr;
    }
    // Whether this reference still yields the very object `other` names.
    bool Yields(const ListenerKey& other) const {
        if (_address != other._address || _shared != other._shared || IsDead()) return false;
        return _shared ? !_weak.owner_before(other._weak) && !other._weak.owner_before(_weak)
                       : _handle == other._handle;
    }
    const void* address() const { return _address; }

private:
    const void* _address = nullptr;
    engine::ObjectHandle _handle{};
    std::weak_ptr<const void> _weak;
    bool _shared = false;
};

}  // namespace Quarn::Events::Data
