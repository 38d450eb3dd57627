#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace Gorvane::Level {

class EnemyRegion;

// Makes the range rings that can follow enemies.
class WorldUI : public engine::Behaviour {
public:
    engine::Ptr<EnemyRegion> CreateRegion();

    template <class V>
    void Fields(V& v) {
        v("_originEnemyRegion", _originEnemyRegion);
    }

private:
    engine::Ptr<EnemyRegion> _originEnemyRegion;
};

}  // namespace Gorvane::Level
