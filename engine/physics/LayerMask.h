#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of the 32 physics layers as bits.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }

    // Layer index for a name from the project's layer table, -1 when unknown.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // Mask of the named layers; unknown names are skipped with a warning.
    static int GetMask(std::initializer_list<std::string_view> names);

    template <class V>
    void Fields(V& v) {
        v("bits", value);
    }
};

}  // namespace engine
