#pragma once
// Sets one editor field of a component or record by its stored name, as a data file would:
//     ASSERT_TRUE(engine::testing::SetField(*coin, "_pullSpeed", 5.0f));
#include <string_view>
#include <type_traits>

namespace engine::testing {

template <class T>
struct FieldSetter {
    std::string_view name;
    const T& value;
    bool done = false;

    template <class M, class... Extra>
    void operator()(const char* field, M& member, Extra&&...) {
        if constexpr (std::is_assignable_v<M&, const T&>) {
            if (!done && name == field) {
                member = value;
                done = true;
            }
        }
    }
};

// False when no field of that name takes a value of that type.
template <class C, class T>
bool SetField(C& target, std::string_view name, const T& value) {
    FieldSetter<T> setter{name, value};
    target.Fields(setter);
    return setter.done;
}

}  // namespace engine::testing
