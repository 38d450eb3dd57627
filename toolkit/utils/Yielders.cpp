#include "toolkit/utils/Yielders.h"

#include <cmath>

namespace Quarn::Utils {

std::unordered_map<float, engine::WaitForSeconds>& Yielders::Table() {
    static std::unordered_map<float, engine::WaitForSeconds> table = [] {
        std::unordered_map<float, engine::WaitForSeconds> t;
        t.reserve(100);
        return t;
    }();
    return table;
}

const engine::WaitForSeconds& Yielders::Get(float seconds) {
    // NaN never equals itself and would add an entry per call.
    if (std::isnan(seconds)) seconds = 0;
    auto& table = Table();
    // Node-based map: references stay valid as it grows, so a routine may keep awaiting one.
    auto it = table.find(seconds);
    if (it == table.end()) it = table.emplace(seconds, engine::WaitForSeconds(seconds)).first;
    return it->second;
}

std::size_t Yielders::CachedCount() {
    return Table().size();
}

}  // namespace Quarn::Utils
