#pragma once
#include <any>
#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Tolvic::EventSystem {

// A boxed key that compares and hashes by its value: two boxes of the same type and value are the
// same key, whoever made them.
class EventKey {
public:
    EventKey() = default;

    template <class T>
    requires(!std::same_as<std::decay_t<T>, EventKey> &&
             std::equality_comparable<std::decay_t<T>>) explicit EventKey(T value)
        : _value(std::move(value)),
          _type(typeid(T)),
          _hash(HashOf(std::any_cast<const T&>(_value))),
          _equal([](const std::any& a, const std::any& b) {
              return std::any_cast<const T&>(a) == std::any_cast<const T&>(b);
          }) {}

    bool empty() const { return !_value.has_value(); }
    const std::type_info& type() const { return _value.type(); }

    // The boxed value as a T, or nullptr when it holds another type.
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&_value);
    }

    friend bool operator==(const EventKey& a, const EventKey& b) {
        if (a.empty() || b.empty()) return a.empty() == b.empty();
        return a._type == b._type && a._hash == b._hash && a._equal(a._value, b._value);
    }

    std::size_t hash() const { return _hash; }

private:
    template <class T>
    static std::size_t HashOf(const T& v) {
        std::size_t h = std::hash<std::type_index>{}(typeid(T));
        if constexpr (std::is_enum_v<T>)
            h ^= std::hash<std::underlying_type_t<T>>{}(static_cast<std::underlying_type_t<T>>(v)) +
                 0x9e3779b9 + (h << 6) + (h >> 2);
        else if constexpr (requires { std::hash<T>{}(v); })
            h ^= std::hash<T>{}(v) + 0x9e3779b9 + (h << 6) + (h >> 2);
        return h;  // types without a hash share one bucket per type and compare by value
    }

    std::any _value;
    std::type_index _type = typeid(void);
    std::size_t _hash = 0;
    bool (*_equal)(const std::any&, const std::any&) = nullptr;
};

}  // namespace Tolvic::EventSystem

template <>
struct std::hash<Tolvic::EventSystem::EventKey> {
    std::size_t operator()(const Tolvic::EventSystem::EventKey& k) const noexcept { return k.hash(); }
};
