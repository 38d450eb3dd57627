#pragma once
#include "game/level/hazards/ADamageObstacle.h"

namespace Gorvane::Level::Obstacles {

// Spikes that shoot out and draw back with their animation controller, dangerous only while out.
class Spike : public ADamageObstacle {
public:
    void Start() override;

    template <class V>
    void Fields(V& v) {
        ADamageObstacle::Fields(v);
    }
};

}  // namespace Gorvane::Level::Obstacles
