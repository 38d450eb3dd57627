#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "game/enemies/Bullet.h"

namespace Gorvane::Unit::Characters {

// A soldier's bullets, kept and reused for as long as the fight lasts: a free one is taken, and a new
// one is made at the muzzle, beside the soldier, only while every kept one flies.
template <class TPool>
engine::Ptr<Bullet> TakeSoldierBullet(std::vector<engine::Ptr<Bullet>>& pool, const engine::Ptr<Bullet>& origin,
                                      const engine::Transform& spawn, TPool& owner) {
    std::erase_if(pool, [](const engine::Ptr<Bullet>& b) { return !b; });
    engine::Ptr<Bullet> taken;
    for (const auto& bullet : pool)
        if (!bullet->OnScene()) taken = bullet;
    if (taken || !origin) return taken;
    taken = engine::Instantiate(origin, spawn.position(), spawn.rotation(), owner.transform().parent());
    if (!taken) return taken;
    taken->Init(owner);
    pool.push_back(taken);
    return taken;
}

// Sends a taken bullet from the muzzle at the hero.
inline void FireSoldierBullet(Bullet& bullet, const engine::Transform& spawn,
                              const engine::Ptr<MainHero::PlayerHero>& hero) {
    bullet.transform().SetPosition(spawn.position());
    bullet.transform().SetRotation(spawn.rotation());
    bullet.gameObject().SetActive(true);
    bullet.Shot(hero);
}

}  // namespace Gorvane::Unit::Characters
