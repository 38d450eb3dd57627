#pragma once
#include "engine/anim/AnimationCurve.h"

namespace Gorvane::Unit::MainHero {

// How a speaker's sound wave travels and grows.
struct SpeakerWaveSettings {
    float Speed = 10;   // units per second
    float Lenght = 20;  // units travelled
    float MinScale = 1;
    float MaxScale = 4;
    float Damage = 10;
    bool UseAnimationCurve = false;
    engine::AnimationCurve ScaleByLifeTime;
    engine::AnimationCurve SpeedByLifeTime;

    template <class V>
    void Fields(V& v) {
        v("Speed", Speed);
        v("Lenght", Lenght);
        v("MinScale", MinScale);
        v("MaxScale", MaxScale);
        v("Damage", Damage);
        v("UseAnimationCurve", UseAnimationCurve);
        v("ScaleByLifeTime", ScaleByLifeTime);
        v("SpeedByLifeTime", SpeedByLifeTime);
    }
};

}  // namespace Gorvane::Unit::MainHero
