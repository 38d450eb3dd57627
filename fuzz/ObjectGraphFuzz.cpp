// The profile reader: any bytes give a graph or an error, never a crash.
#include <cstddef>
#include <cstdint>

#include "engine/storage/ObjectGraph.h"
#include "engine/storage/ObjectGraph.h"

namespace {

// Registers a small set of enums, maps, a list and a record, then decodes the input as an object
// graph. Input that fails to decode is simply dropped, while a decoded graph has to serialize
// again.
enum class Family { Bone = 0, Eye = 3 };
enum class Grid : std::int8_t { Plants = 0, Undead = 1 };

struct Record {
    int count = 1;
    bool flag = false;
    std::map<Family, std::any> saved;
    template <class V>
    void Fields(V& v) {
        v("count", count);
        v("flag", flag);
        v("saved", saved);
    }
};

bool Register() {
    engine::RegisterGraphEnum<Family>("Family");
    engine::RegisterGraphEnum<Grid>("Grid");
    engine::RegisterGraphMap<Family, int>();
    // Nested three deep, so reading one value passes through maps with both enum and int keys.
    engine::RegisterGraphMap<Grid, std::map<int, std::map<Family, int>>>();
    engine::RegisterGraphMap<Family, std::any>();
    engine::RegisterGraphList<int>();
    engine::RegisterGraphRecord<Record>("Record");
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A function-local static runs Register on the first input and skips it afterwards; Register
    // returns true just to give it a value.
    static const bool registered = Register();
    (void)registered;
    std::any out;
    if (engine::ObjectGraph::Deserialize({data, size}, out)) {
        // Whatever was read must write back.
        std::vector<std::uint8_t> bytes;
        if (!engine::ObjectGraph::Serialize(out, bytes)) __builtin_trap();
    }
    return 0;
}
