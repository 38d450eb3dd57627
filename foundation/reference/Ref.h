#pragma once
#include <functional>
#include <utility>

#include "engine/core/Debug.h"

namespace Tolvic::Reference {

// A value reached through a getter and, optionally, a setter. Reading calls the getter every time.
template <class T>
class Ref {
public:
    Ref() = default;
    explicit Ref(std::function<T()> getter) : _getter(std::move(getter)) {}
    Ref(std::function<T()> getter, std::function<void(T)> setter)
        : _getter(std::move(getter)), _setter(std::move(setter)) {}

    T Value() const {
        if (!_getter) {
            engine::Debug::LogError("Ref: the reference has no getter; a default value is read");
            return T{};
        }
        return _getter();
    }
    // A reference built without a setter is read-only: writing it logs an error and changes nothing.
    void SetValue(T value) const {
        if (!_setter) {
            engine::Debug::LogError("Ref: the reference has no setter; the value is not written");
            return;
        }
        _setter(std::move(value));
    }

    bool CanRead() const { return static_cast<bool>(_getter); }
    bool CanWrite() const { return static_cast<bool>(_setter); }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
};

}  // namespace Tolvic::Reference
