#pragma once
#include <cassert>
#include <cstddef>
#include <type_traits>

#include "engine/core/Handle.h"

namespace engine {

class Object;

namespace detail {
// Resolves a handle in the current world; nullptr when the object is gone or no world exists.
Object* Resolve(ObjectHandle h) noexcept;
}  // namespace detail

// Weak handle to an engine object. Compares equal to nullptr once its object is destroyed.
template <class T>
class Ptr {
public:
    using element_type = T;

    constexpr Ptr() = default;
    constexpr Ptr(std::nullptr_t) {}
    Ptr(T* object) : _h(object ? HandleOf(object) : ObjectHandle{}) {}
    Ptr(T& object) : _h(HandleOf(&object)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ptr(const Ptr<U>& other) : _h(other.handle()) {}

    T* get() const noexcept {
        Object* o = detail::Resolve(_h);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const {
        T* p = get();
        assert(p && "engine::Ptr used after its object was destroyed");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const noexcept { return get() != nullptr; }

    ObjectHandle handle() const noexcept { return _h; }
    void reset() noexcept { _h = {}; }

    static Ptr FromHandle(ObjectHandle h) {
        Ptr p;
        p._h = h;
        return p;
    }

    friend bool operator==(const Ptr& a, std::nullptr_t) noexcept { return a.get() == nullptr; }
    template <class U>
    friend bool operator==(const Ptr& a, const Ptr<U>& b) noexcept {
        const bool aliveA = a.get() != nullptr, aliveB = b.get() != nullptr;
        if (!aliveA || !aliveB) return aliveA == aliveB;
        return a._h == b.handle();
    }

private:
    static ObjectHandle HandleOf(const T* object);
    ObjectHandle _h{};
};

// Checked downcast: empty when the object is not a U.
template <class U, class T>
Ptr<U> PtrCast(const Ptr<T>& p) {
    T* raw = p.get();
    return Ptr<U>(raw ? dynamic_cast<U*>(raw) : nullptr);
}

}  // namespace engine

#include "engine/core/Object.h"

template <class T>
engine::ObjectHandle engine::Ptr<T>::HandleOf(const T* object) {
    return static_cast<const Object*>(object)->handle();
}

template <class T>
struct std::hash<engine::Ptr<T>> {
    std::size_t operator()(const engine::Ptr<T>& p) const noexcept {
        return std::hash<engine::ObjectHandle>{}(p.handle());
    }
};
