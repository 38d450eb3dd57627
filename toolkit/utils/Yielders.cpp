#include "toolkit/utils/Yielders.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace Quarn::Utils {

namespace {

// Fixed storage, filled as durations are first asked for: nothing is allocated in a fight, and the
// kept waits never move.
struct Table {
    static constexpr std::size_t kSlots = Yielders::kKept * 2;  // open addressing, at most half full
    struct Slot {
        bool used = false;
        engine::WaitForSeconds wait{0};
    };
    std::array<Slot, kSlots> slots{};
    std::size_t count = 0;
    std::array<Slot, Yielders::kScratch> scratch{};
    std::size_t nextScratch = 0;
};

Table& TheTable() {
    static Table table;
    return table;
}

std::size_t SlotOf(float seconds) {
    std::uint32_t h = std::bit_cast<std::uint32_t>(seconds);
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    return h % Table::kSlots;
}

}  // namespace

const engine::WaitForSeconds& Yielders::Get(float seconds) {
    // NaN never equals itself and would never be found again; -0 and 0 are one duration.
    if (std::isnan(seconds) || seconds == 0) seconds = 0;
    Table& t = TheTable();
    for (std::size_t i = SlotOf(seconds);; i = (i + 1) % Table::kSlots) {
        Table::Slot& slot = t.slots[i];
        if (slot.used && slot.wait.seconds == seconds) return slot.wait;
        if (slot.used) continue;
        if (t.count >= kKept) break;
        slot.used = true;
        slot.wait = engine::WaitForSeconds(seconds);
        ++t.count;
        return slot.wait;
    }
    engine::WaitForSeconds& wait = t.scratch[t.nextScratch].wait;
    t.nextScratch = (t.nextScratch + 1) % kScratch;
    wait = engine::WaitForSeconds(seconds);
    return wait;
}

std::size_t Yielders::CachedCount() {
    return TheTable().count;
}

}  // namespace Quarn::Utils
