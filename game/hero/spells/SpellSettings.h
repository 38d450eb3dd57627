#pragma once

namespace Gorvane::Unit::MainHero {

// Timings and size of the flying hands' ring (seconds; the radius is a factor on the spheres' places).
struct SpellSettings {
    float Radius = 1;
    float LifeTime = 2;
    float InDuration = 0.3f;
    float OutDuration = 0.3f;
    float CoolDown = 1;

    template <class V>
    void Fields(V& v) {
        v("Radius", Radius);
        v("LifeTime", LifeTime);
        v("InDuration", InDuration);
        v("OutDuration", OutDuration);
        v("CoolDown", CoolDown);
    }
};

}  // namespace Gorvane::Unit::MainHero
