#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "game/enemies/IBulletPool.h"
#include "game/enemies/abilities/ASpell.h"

namespace engine {
class Transform;
}  // namespace engine
namespace Gorvane::Unit::Characters {
class Bullet;
}  // namespace Gorvane::Unit::Characters

namespace Gorvane::Unit::Characters::Spell {

// A gunner: while armed, each Punch of its clip fires a bullet at the hero. Bullets wait under the
// muzzle between shots and are reused.
class Shooter final : public ASpell, public IBulletPool {
public:
    void Init(engine::Ptr<Enemy> enemy) override { _enemy = enemy; }
    void Activate() override { _activate = true; }
    void Diactivate() override { _activate = false; }
    void OnEvent() override;
    // A bullet whose flight is over waits under the muzzle again.
    void ReturnToPool(const engine::Ptr<Bullet>& bullet) override;

    bool IsActive() const { return _activate; }
    const std::vector<engine::Ptr<Bullet>>& BulletsPool() const { return _bulletsPool; }

    template <class V>
    void Fields(V& v) {
        v("_bullet", _bullet);
        v("_bulletSpawn", _bulletSpawn);
        v("_damage", _damage);
    }

private:
    engine::Ptr<Bullet> TakeBullet();
    engine::Transform& Spawn();

    engine::Ptr<Bullet> _bullet;
    engine::Ptr<engine::Transform> _bulletSpawn;
    float _damage = 5;
    std::vector<engine::Ptr<Bullet>> _bulletsPool;
    engine::Ptr<Enemy> _enemy;
    bool _activate = false;
    bool _warnedNoBullet = false;
};

}  // namespace Gorvane::Unit::Characters::Spell
