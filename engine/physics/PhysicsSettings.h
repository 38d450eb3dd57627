#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// Project physics settings: layer names, which layers collide, gravity, whether queries hit
// triggers. Read from data/physics.json; a missing or bad file leaves the defaults.
struct PhysicsSettings {
    static constexpr int kLayerCount = 32;

    std::array<std::string, kLayerCount> layerNames{};
    std::array<std::uint32_t, kLayerCount> collides{};  // bit j of row i: layers i and j collide
    Vector3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;

    PhysicsSettings();
    bool LayersCollide(int a, int b) const { return (collides[Index(a)] >> Index(b)) & 1u; }
    void SetCollide(int a, int b, bool collide);

    // Reads the settings file over the defaults; logs one line and keeps the defaults on a bad file.
    void Load(const std::filesystem::path& file);

private:
    static std::size_t Index(int layer) { return static_cast<std::size_t>(layer & 31); }
};

}  // namespace engine
