#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/Reflect.h"

namespace Quarn::Events {

// One enumeration value as a hub sees it: the enumeration's type id and the 32-bit value.
struct EnumValue {
    std::int32_t type = 0;  // 0: no value
    std::int32_t value = 0;
    explicit operator bool() const { return type != 0; }
    friend bool operator==(const EnumValue&, const EnumValue&) = default;
};

// Editor metadata of an enumeration that may be raised on hubs; nothing reads it at run time.
struct LES_EventAttribute {
    std::string groupName;
    std::string overrideName;
    bool allowCodeGeneration = false;
};

// The table of event enumerations. Each enumeration type gets a 32-bit id (1, 2, ...) the first time
// it is used, the same for code raising it and for selectors naming it in data, so equal numbers of
// two enumerations never share an event id. Ids live for the run only; files store names.
class LESEnumTypes {
public:
    template <class E>
    static std::int32_t IdOf() {
        static_assert(std::is_enum_v<E>, "event ids are for enumerations");
        static_assert(sizeof(E) <= sizeof(std::int32_t), "event enumerations have a 32-bit underlying type");
        static const std::int32_t id = NextId();
        return id;
    }
    template <class E>
    static EnumValue ValueOf(E value) {
        return {IdOf<E>(), static_cast<std::int32_t>(value)};
    }

    // Names an enumeration for data files ("Quarn::Generated::Enums::MergeUI"); idempotent.
    template <class E>
    static void Register(std::string_view fullName, LES_EventAttribute attribute = {}) {
        Add(IdOf<E>(), fullName, engine::EnumInfoOf<E>(), std::move(attribute));
    }

    // 0 when the name was never registered.
    static std::int32_t Find(std::string_view fullName);
    static std::string_view NameOf(std::int32_t type);
    static const LES_EventAttribute* AttributeOf(std::int32_t type);

    // "<full enumeration name>::<member name or number>" to a value; false for anything else.
    static bool Parse(std::string_view text, EnumValue& out);
    // The text Parse reads back; empty for a type without a registered name.
    static std::string Format(const EnumValue& value);

private:
    static std::int32_t NextId();
    static void Add(std::int32_t id, std::string_view fullName, const engine::EnumInfo* info,
                    LES_EventAttribute attribute);
};

}  // namespace Quarn::Events
