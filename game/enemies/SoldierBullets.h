#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "game/enemies/Bullet.h"

namespace Gorvane::Unit::Characters {

// A soldier's bullets, kept and reused for as long as the fight lasts: a free one is taken, then one
// of those made ahead (`spares`), and a new one is made at the muzzle, beside the soldier, only while
// every kept one flies. `pool` holds the bullets that have flown.
template <class TPool>
engine::Ptr<Bullet> TakeSoldierBullet(std::vector<engine::Ptr<Bullet>>& pool,
                                      const engine::Ptr<Bullet>& origin, const engine::Transform& spawn,
                                      TPool& owner, std::vector<engine::Ptr<Bullet>>* spares = nullptr) {
    std::erase_if(pool, [](const engine::Ptr<Bullet>& b) { return !b; });
    engine::Ptr<Bullet> taken;
    for (const auto& bullet : pool)
        if (!bullet->OnScene()) taken = bullet;
    if (taken) return taken;
    while (spares && !spares->empty()) {
        taken = spares->back();
        spares->pop_back();
        if (!taken) continue;
        pool.push_back(taken);
        return taken;
    }
    if (!origin) return taken;
    taken = engine::Instantiate(origin, spawn.position(), spawn.rotation(), owner.transform().parent());
    if (!taken) return taken;
    taken->Init(owner);
    pool.push_back(taken);
    return taken;
}

// Bullets made with the soldier, switched off beside it until first fired: a fight then seldom makes
// one. Room is kept in `pool` for all of them, so taking them over allocates nothing either.
template <class TPool>
void MakeSoldierBullets(std::vector<engine::Ptr<Bullet>>& spares, std::vector<engine::Ptr<Bullet>>& pool,
                        const engine::Ptr<Bullet>& origin, const engine::Transform& spawn, TPool& owner,
                        int count) {
    if (!origin || count <= 0) return;
    pool.reserve(pool.size() + static_cast<std::size_t>(count));
    spares.reserve(static_cast<std::size_t>(count));
    for (int i = static_cast<int>(spares.size()); i < count; ++i) {
        const engine::Ptr<Bullet> made =
            engine::Instantiate(origin, spawn.position(), spawn.rotation(), owner.transform().parent());
        if (!made) return;
        made->Init(owner);
        made->gameObject().SetActive(false);
        spares.push_back(made);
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
