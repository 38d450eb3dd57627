#pragma once
#include <cstdint>

#include "engine/core/Ptr.h"

namespace Gorvane::Unit::Characters {

class Enemy;

// One generation of a split: every dying parent of the generation before makes `Count` of these.
struct DividingMonsterData {
    engine::Ptr<Enemy> DescendantEnemy;  // the template
    float Health = 0;
    float Damage = 0;
    std::int32_t Count = 0;

    template <class V>
    void Fields(V& v) {
        v("DescendantEnemy", DescendantEnemy);
        v("Health", Health);
        v("Damage", Damage);
        v("Count", Count);
    }
};

}  // namespace Gorvane::Unit::Characters
