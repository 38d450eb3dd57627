#pragma once
#include <string>

namespace Gorvane::UI {

// One equipped body item in the level-start report.
struct ExtraData {
    std::string BodyName;
    int Level = 0;

    template <class V>
    void Fields(V& v) {
        v("BodyName", BodyName);
        v("Level", Level);
    }
};

}  // namespace Gorvane::UI
