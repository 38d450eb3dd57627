#pragma once

namespace Gorvane::Unit::Characters::Spell {

// One flamethrower's burst, pause and burn damage.
struct FireSettings {
    float AttackDuration = 1;    // seconds of flame
    float RechargeDuration = 1;  // seconds between bursts
    float Damage = 0;

    template <class V>
    void Fields(V& v) {
        v("AttackDuration", AttackDuration);
        v("RechargeDuration", RechargeDuration);
        v("Damage", Damage);
    }
};

}  // namespace Gorvane::Unit::Characters::Spell
