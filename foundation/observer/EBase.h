#pragma once
#include <any>
#include <cstdint>
#include <type_traits>

namespace Tolvic::Observer {

// Base of event records: the event's kind, a boxed enumeration value fixed at construction.
class EBase {
public:
    virtual ~EBase() = default;

    const std::any& EnumType() const { return _enumType; }
    // The kind's number, as listeners compare it.
    std::int64_t EnumValue() const { return _enumValue; }

protected:
    template <class E>
    requires std::is_enum_v<E>
    explicit EBase(E kind) : _enumType(kind), _enumValue(static_cast<std::int64_t>(kind)) {}

private:
    std::any _enumType;
    std::int64_t _enumValue = 0;
};

}  // namespace Tolvic::Observer
