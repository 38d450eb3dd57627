#pragma once
#include <cstddef>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace Gorvane::Unit {
class AUnit;
}  // namespace Gorvane::Unit
namespace Gorvane::Unit::Characters {
class Enemy;
}  // namespace Gorvane::Unit::Characters

namespace Gorvane::Unit::MainHero {

// What the hero's attack reads of the wave it fights: the wave's live enemies, in the order they
// joined. The attack waves of a level derive from it; entries may die between two reads.
class AEnemyWave : public engine::Behaviour {
public:
    virtual std::size_t EnemyCount() const = 0;
    // The enemy at `index` as a unit: where it stands.
    virtual engine::Ptr<AUnit> UnitAt(std::size_t index) const = 0;
    // The same enemy as the gameplay hub names it.
    virtual engine::Ptr<Characters::Enemy> EnemyAt(std::size_t index) const = 0;

protected:
    AEnemyWave() = default;
};

}  // namespace Gorvane::Unit::MainHero
