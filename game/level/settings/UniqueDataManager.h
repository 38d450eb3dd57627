#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace Gorvane {

class UniqueEnemyData;

// The scene's holder of the unique-enemy look; the last one created is the instance.
class UniqueDataManager : public engine::Behaviour {
public:
    static engine::Ptr<UniqueDataManager> Instance() { return s_instance; }
    const engine::Ptr<Gorvane::UniqueEnemyData>& UniqueEnemyData() const { return _uniqueEnemyData; }

    void Awake() override { s_instance = this; }

    template <class V>
    void Fields(V& v) {
        v("_uniqueEnemyData", _uniqueEnemyData);
    }

private:
    static inline engine::Ptr<UniqueDataManager> s_instance;
    engine::Ptr<Gorvane::UniqueEnemyData> _uniqueEnemyData;
};

}  // namespace Gorvane
