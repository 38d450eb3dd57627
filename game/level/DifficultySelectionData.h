#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/level/DifficultyData.h"

namespace Gorvane {

// The difficulties the selection screen can offer, in the order the data lists them.
class DifficultySelectionData : public engine::Object {
public:
    const std::vector<DifficultyData>& Data() const { return _data; }

    template <class V>
    void Fields(V& v) {
        v("_data", _data);
    }

private:
    std::vector<DifficultyData> _data;
};

}  // namespace Gorvane
