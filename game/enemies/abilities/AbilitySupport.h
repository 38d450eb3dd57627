#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace Gorvane::Unit::MainHero {
class PlayerHero;
}  // namespace Gorvane::Unit::MainHero
namespace Gorvane::Unit::Characters {
class Enemy;
}  // namespace Gorvane::Unit::Characters

namespace Gorvane::Unit::Characters::Spell {

// Throws and strikes aim at the floor under the hero, a little above it.
inline constexpr float kGroundLift = 0.15f;

// The hero the enemy's attack controller fights; empty before the fight or without a controller.
engine::Ptr<MainHero::PlayerHero> ControllerHero(const engine::Ptr<Enemy>& enemy);
engine::Vector3 GroundPointAt(const MainHero::PlayerHero& hero);

// Reuse lists hand out the last free entry in list order. Entries whose objects are gone (their
// scene was unloaded) are dropped, so the list never grows over dead entries.
template <class T, class Free>
engine::Ptr<T> LastFree(std::vector<engine::Ptr<T>>& list, Free&& isFree) {
    std::erase_if(list, [](const engine::Ptr<T>& entry) { return !entry; });
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (isFree(**it)) return *it;
    return {};
}

}  // namespace Gorvane::Unit::Characters::Spell
