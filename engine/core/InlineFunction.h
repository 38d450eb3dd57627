/*
 * Keeps a callable of any type matching the signature in a raw aligned buffer, beside a pointer to
 * a static table of functions that know its real type. Construction and assignment go through
 * Store or TakeFrom; calls, moves and destruction go through the table. The table pointer is also
 * the empty flag, so it must be non-null exactly while the buffer holds a live object.
 */
#pragma once
// A move-only callable held in a fixed buffer inside the object, so storing one never allocates.
// A callable too big for the buffer does not compile: raise the capacity where it is declared.
#include <cassert>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, std::size_t Capacity = 48>
class InlineFunction;

template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}

    // Excluding InlineFunction itself leaves moves to the move constructor instead of nesting one
    // wrapper in another. Invocability is tested on F& because the stored callable is called as an
    // lvalue.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, InlineFunction> && std::is_invocable_r_v<R, F&, Args...>)
    InlineFunction(F&& f) {
        Store(std::forward<F>(f));
    }

    InlineFunction(InlineFunction&& other) noexcept { TakeFrom(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, InlineFunction> && std::is_invocable_r_v<R, F&, Args...>)
    InlineFunction& operator=(F&& f) {
        Reset();
        Store(std::forward<F>(f));
        return *this;
    }
    InlineFunction& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    explicit operator bool() const { return _ops != nullptr; }

    // The const_cast lets a mutable lambda change its captures even through a const reference to
    // this object. The assert is gone in NDEBUG builds, so callers test for empty first.
    R operator()(Args... args) const {
        assert(_ops && "InlineFunction called while empty");
        return _ops->call(const_cast<unsigned char*>(_buffer), std::forward<Args>(args)...);
    }

    void Reset() {
        if (!_ops) return;
        _ops->destroy(_buffer);
        _ops = nullptr;
    }

private:
    struct Ops {
        R (*call)(void*, Args&&...);
        void (*move)(void* to, void* from);  // constructs at `to`, destroys `from`
        void (*destroy)(void*);
    };

    // One table exists per stored type. The captureless lambdas convert to plain function
    // pointers.
    template <class F>
    static constexpr Ops kOps{
        [](void* p, Args&&... a) -> R { return (*static_cast<F*>(p))(std::forward<Args>(a)...); },
        [](void* to, void* from) {
            ::new (to) F(std::move(*static_cast<F*>(from)));
            static_cast<F*>(from)->~F();
        },
        [](void* p) { static_cast<F*>(p)->~F(); },
    };

    template <class F>
    void Store(F&& f) {
        using D = std::decay_t<F>;
        static_assert(sizeof(D) <= Capacity, "the callable does not fit: raise the capacity");
        static_assert(alignof(D) <= alignof(std::max_align_t), "the callable is over-aligned");
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D>) {
            if (!f) return;  // a null function pointer stays empty, as std::function does
        }
        ::new (static_cast<void*>(_buffer)) D(std::forward<F>(f));
        // Set last: if the callable's constructor throws, the object still reads as empty and
        // nothing is destroyed.
        _ops = &kOps<D>;
    }

    // The target must be empty, since its buffer is overwritten without a destroy.
    void TakeFrom(InlineFunction& other) noexcept {
        if (!other._ops) return;
        other._ops->move(_buffer, other._buffer);
        _ops = other._ops;
        // The move entry has already destroyed the source, so clearing the pointer prevents a
        // second destruction.
        other._ops = nullptr;
    }

    alignas(std::max_align_t) unsigned char _buffer[Capacity];
    const Ops* _ops = nullptr;
};

}  // namespace engine
