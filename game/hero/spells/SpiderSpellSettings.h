#pragma once

namespace Gorvane::Unit::MainHero {

// How the spider pets move and bite.
struct SpiderSpellSettings {
    float Speed = 6;         // units per second, following the anchor
    float AttackSpeed = 10;  // units per second, running at an enemy
    float Damage = 10;       // one bite
    float DelayBetweenAttacks = 0.5f;

    template <class V>
    void Fields(V& v) {
        v("Speed", Speed);
        v("AttackSpeed", AttackSpeed);
        v("Damage", Damage);
        v("DelayBetweenAttacks", DelayBetweenAttacks);
    }
};

}  // namespace Gorvane::Unit::MainHero
