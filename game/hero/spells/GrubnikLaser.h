/*
 * Declares a spell that owns its bullets' pool and shares it with the bullets themselves: each
 * gets a handle to the spell when it is created and uses it to come back. The serialized values in
 * Fields shape the bullets and their rhythm, while the pool and the running flag exist only at run
 * time.
 */
#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "game/hero/spells/AAdditionalSpell.h"

namespace engine {
class Routine;
class Transform;
}  // namespace engine

namespace Gorvane::Unit::MainHero {

class PlayerBullet;

// The eye laser: after every cooldown one laser bullet from each of its spawn points, straight ahead.
class GrubnikLaser final : public AAdditionalSpell {
public:
    void Activate(engine::Ptr<Characters::Enemy> enemy) override;
    void FakeAttack() override;
    void Diactivate() override;
    void PauseAttack() override;
    void OnResetAttack() override;
    void RetunToPool(engine::Ptr<PlayerBullet> bullet);

    bool IsActive() const { return _activate; }
    const std::vector<engine::Ptr<PlayerBullet>>& Bullets() const { return _bullets; }

    template <class V>
    void Fields(V& v) {
        AAdditionalSpell::Fields(v);
        v("_originBullet", _originBullet);
        v("_coolDown", _coolDown);
        v("_bulletSpawnPoints", _bulletSpawnPoints);
        v("_damage", _damage);
        v("_bulletSpeed", _bulletSpeed);
        v("_useHardReset", _useHardReset);
        v("_bulletLifeTime", _bulletLifeTime);
    }

private:
    engine::Routine Volley();
    engine::Ptr<PlayerBullet> TakeBullet();

    engine::Ptr<PlayerBullet> _originBullet;
    float _coolDown = 1;
    std::vector<engine::Ptr<engine::Transform>> _bulletSpawnPoints;
    float _damage = 5;
    float _bulletSpeed = 20;
    bool _useHardReset = false;
    // Handed to a new bullet only when _useHardReset is set; otherwise the bullet keeps its own
    // life time.
    float _bulletLifeTime = 1;
    // Holds bullets in flight as well as resting ones, and grows only when none is free.
    std::vector<engine::Ptr<PlayerBullet>> _bullets;
    bool _activate = false;
};

}  // namespace Gorvane::Unit::MainHero
