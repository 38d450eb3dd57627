#pragma once

namespace Gorvane::Unit::MainHero {

// What the minigun hands its guns: one bullet's damage, the pause between shots (seconds), the
// bullets' speed (units per second) and their scale.
struct MinigunMissleSettings {
    float Damage = 2;
    float DelayBetweenShot = 0.15f;
    float Speed = 25;
    float BulletScale = 1;

    template <class V>
    void Fields(V& v) {
        v("Damage", Damage);
        v("DelayBetweenShot", DelayBetweenShot);
        v("Speed", Speed);
        v("BulletScale", BulletScale);
    }
};

}  // namespace Gorvane::Unit::MainHero
