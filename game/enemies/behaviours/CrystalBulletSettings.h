#pragma once

namespace Gorvane::Unit::Characters {

// How a crystal's bullets fly and hurt, and how fast a volley's carrier spins.
struct CrystalBulletSettings {
    float Speed = 5;   // units per second
    float Damage = 0;
    float Force = 1;   // a carrier turns once every 10 / Force seconds

    template <class V>
    void Fields(V& v) {
        v("Speed", Speed);
        v("Damage", Damage);
        v("Force", Force);
    }
};

}  // namespace Gorvane::Unit::Characters
