/*
 * Implements the seeded generator and the shared one behind Random. Each draw goes through
 * NextUInt, which advances the four-word state, so the number and order of draws decide every
 * later result. Nothing here locks that state, so threads sharing a generator must synchronise.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
// k must be 1 to 31, since a shift by 32 is undefined.
std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}
// Advances s through the reference, so successive calls in Seed give different words.
std::uint32_t SplitMix(std::uint64_t& s) {
    std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
}
}  // namespace

void RandomGenerator::Seed(std::uint32_t seed) {
    std::uint64_t s = seed;
    for (auto& v : _s)
        v = SplitMix(s);
    // An all-zero state would only ever produce zeros, because xor, shift and rotate can not leave
    // it.
    if (!(_s[0] | _s[1] | _s[2] | _s[3])) _s[0] = 1;
}

std::uint32_t RandomGenerator::NextUInt() {
    // The output comes from the state before this step's update.
    const std::uint32_t result = Rotl(_s[1] * 5, 7) * 9;
    const std::uint32_t t = _s[1] << 9;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 11);
    return result;
}

float RandomGenerator::Value() {
    // A float holds 24 bits exactly; dividing by the largest such value makes both 0 and 1
    // reachable.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1);
}

float RandomGenerator::Range(float min, float max) {
    return min + (max - min) * Value();
}

int RandomGenerator::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened to 64 bits because the span of two ints can overflow an int. For Range(-2, 3) the
    // span is 5, and a draw of 13 gives -2 + 3 = 1.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextUInt() % span));
}

RandomGenerator& Random::Generator() {
    // Created on first use with the default seed, which applies until InitState is called.
    static RandomGenerator g;
    return g;
}
void Random::InitState(std::uint32_t seed) {
    Generator().Seed(seed);
}
float Random::value() {
    return Generator().Value();
}
float Random::Range(float min, float max) {
    return Generator().Range(min, max);
}
int Random::Range(int min, int maxExclusive) {
    return Generator().Range(min, maxExclusive);
}

Vector2 Random::insideUnitCircle() {
    // Points outside the circle are redrawn, which keeps the spread even but makes the number of
    // draws vary.
    for (;;) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}
Vector3 Random::insideUnitSphere() {
    for (;;) {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}
Vector3 Random::onUnitSphere() {
    for (;;) {
        const Vector3 p = insideUnitSphere();
        const float len = glm::length(p);
        // Too close to the centre the direction is mostly rounding error, so the point is redrawn.
        if (len > 1e-4f) return p / len;
    }
}
Quaternion Random::rotation() {
    return Euler(Range(0.0f, 360.0f), Range(0.0f, 360.0f), Range(0.0f, 360.0f));
}

}  // namespace engine
