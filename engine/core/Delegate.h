#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Handle.h"

namespace engine {

class Object;
namespace detail {
Object* Resolve(ObjectHandle h) noexcept;
std::uint64_t NextDelegateId() noexcept;
}  // namespace detail

template <class Sig>
class Delegate;

// A callable with an identity: two delegates made from the same object and method are equal, as game
// code relies on when it unsubscribes with a freshly made delegate. A lambda's identity is its own.
// A delegate bound to an engine object does nothing once that object is destroyed.
template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;

    template <class C, class M>
    requires std::is_member_function_pointer_v<M> Delegate(C* target, M method) : _target(target) {
        static_assert(sizeof(M) <= sizeof(_method), "member pointer too large");
        std::memcpy(_method.data(), &method, sizeof(M));
        if constexpr (std::is_base_of_v<Object, C>) _owner = HandleOf(target);
        // Called through the stored target and method: making one allocates nothing.
        _thunk = [](const void* t, const unsigned char* m, A... args) -> R {
            M bound;
            std::memcpy(&bound, m, sizeof(M));
            return (static_cast<C*>(const_cast<void*>(t))->*bound)(std::forward<A>(args)...);
        };
    }

    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_r_v<R, F&, A...>) Delegate(F&& f)
        : _fn(std::forward<F>(f)) {
        _unique = detail::NextDelegateId();
    }

    // A lambda tied to an engine object: stops being called once that object is destroyed.
    template <class C, class F>
    requires std::is_base_of_v<Object, C>
    static Delegate Bound(C* owner, F&& f) {
        Delegate d(std::forward<F>(f));
        d._owner = HandleOf(owner);
        return d;
    }

    explicit operator bool() const { return _thunk || static_cast<bool>(_fn); }

    // False when bound to an engine object that no longer exists.
    bool IsLive() const {
        return (_thunk || _fn) && (_owner.IsNull() || detail::Resolve(_owner) != nullptr);
    }

    R operator()(A... args) const {
        if (!IsLive()) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        if (_thunk) return _thunk(_target, _method.data(), std::forward<A>(args)...);
        return _fn(std::forward<A>(args)...);
    }

    const void* target() const { return _target; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a._unique != b._unique) return false;
        if (a._unique != 0) return true;
        return a._target == b._target && a._method == b._method &&
               static_cast<bool>(a._fn) == static_cast<bool>(b._fn);
    }

private:
    template <class C>
    static ObjectHandle HandleOf(C* target);

    std::function<R(A...)> _fn;                                      // a lambda's
    R (*_thunk)(const void*, const unsigned char*, A...) = nullptr;  // a member function's
    const void* _target = nullptr;
    std::array<unsigned char, 16> _method{};
    std::uint64_t _unique = 0;
    ObjectHandle _owner{};
};

}  // namespace engine

#include "engine/core/Object.h"

template <class R, class... A>
template <class C>
engine::ObjectHandle engine::Delegate<R(A...)>::HandleOf(C* target) {
    return target ? static_cast<const Object*>(target)->handle() : ObjectHandle{};
}
