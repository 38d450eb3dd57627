#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// Seedable generator (xoshiro128**). Same seed, same sequence, on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 0x9E3779B9u) { Seed(seed); }
    void Seed(std::uint32_t seed);
    std::uint32_t NextUInt();
    float Value();                         // [0, 1]
    float Range(float min, float max);     // [min, max]
    int Range(int min, int maxExclusive);  // [min, max); min when the range is empty

private:
    std::uint32_t _s[4]{};
};

// The engine's shared generator, seeded from the command line's --seed.
class Random {
public:
    static void InitState(std::uint32_t seed);
    static float value();
    static float Range(float min, float max);
    static int Range(int min, int maxExclusive);
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Quaternion rotation();
    static RandomGenerator& Generator();
};

}  // namespace engine
