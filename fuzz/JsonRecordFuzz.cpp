// The JSON record reader over any text: a filled record or an unchanged one.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/storage/JsonUtility.h"

namespace {

// Reads the input into a Record that mixes text, numbers, a flag, an enum, nested records and a
// map. A rejected input must leave the sampled defaults in place, and an accepted one must produce
// JSON that the same reader takes back.
enum class Mode : std::uint8_t { Off, On };

struct Inner {
    std::vector<float> values;
    template <class V>
    void Fields(V& v) {
        v("values", values);
    }
};

struct Record {
    std::string levels_index = "{\"Indexes\":[]}";
    int start_upgrade_cost = 5;
    float purchase_scale = 1.2f;
    bool flag = true;
    Mode mode = Mode::On;
    std::vector<Inner> inner;
    std::map<std::string, int> named;
    template <class V>
    void Fields(V& v) {
        v("levels_index", levels_index);
        v("start_upgrade_cost", start_upgrade_cost);
        v("purchase_scale", purchase_scale);
        v("flag", flag);
        v("mode", mode);
        v("inner", inner);
        v("named", named);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Record r;
    std::string error;
    if (!engine::JsonUtility::TryFromJsonOverwrite({reinterpret_cast<const char*>(data), size}, r, error)) {
        // Samples two fields: 5 and the empty list are the defaults of Record, so another value
        // means a failed read had already written.
        if (r.start_upgrade_cost != 5 || !r.inner.empty()) __builtin_trap();  // half filled
        return 0;
    }
    const std::string again = engine::JsonUtility::ToJson(r);
    Record back;
    // Reads into a fresh Record and checks acceptance alone; the values are not compared.
    if (!engine::JsonUtility::TryFromJsonOverwrite(again, back, error)) __builtin_trap();
    return 0;
}
