#pragma once
#include <cstdint>
#include <vector>

namespace HyperFramework::Phaser::Components::Remote {

// The remote setting `levels_index`: the level rows to play, as indexes into the level table.
struct Levels {
    std::vector<std::int32_t> Indexes;

    template <class V>
    void Fields(V& v) {
        v("Indexes", Indexes);
    }
};

}  // namespace HyperFramework::Phaser::Components::Remote
