#pragma once
#include "engine/core/Ptr.h"

namespace engine {
class Collider;
}  // namespace engine
namespace Gorvane::Unit::MainHero {
class PlayerHero;
}  // namespace Gorvane::Unit::MainHero

namespace Gorvane::Unit::Characters {

// The level's obstacle layers: they stop enemy missiles and bullets and turn a leaper back.
inline constexpr int kObstacleLayer = 6;
inline constexpr int kWallLayer = 10;

constexpr bool IsObstacleLayer(int layer) {
    return layer == kObstacleLayer || layer == kWallLayer;
}
bool IsObstacle(const engine::Ptr<engine::Collider>& other);
// The hero whose collider this is; empty for anything else.
engine::Ptr<MainHero::PlayerHero> HeroOf(const engine::Ptr<engine::Collider>& other);

}  // namespace Gorvane::Unit::Characters
