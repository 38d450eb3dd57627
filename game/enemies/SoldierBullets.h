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

// Bullets made with the soldier, switched off beside it until fired: a fight then seldom makes one.
template <class TPool>
void MakeSoldierBullets(std::vector<engine::Ptr<Bullet>>& pool, const engine::Ptr<Bullet>& origin,
                        const engine::Transform& spawn, TPool& owner, int count) {
    if (!origin) return;
    for (int i = static_cast<int>(pool.size()); i < count; ++i) {
        const engine::Ptr<Bullet> made =
            engine::Instantiate(origin, spawn.position(), spawn.rotation(), owner.transform().parent());
        if (!made) return;
        made->Init(owner);
        made->gameObject().SetActive(false);
        pool.push_back(made);
    }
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
