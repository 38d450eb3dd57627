#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Routine;
class Transform;
}  // namespace engine
namespace Quarn::Events {
class LESAggregator;
}  // namespace Quarn::Events

namespace Gorvane::Unit::MainHero {

class MainHeroBullet;
class MinigunSpell;

// A gun on the hero's body: once its spell has told it the bullet and the settings, it fires a
// stream of bullets from its muzzle while the spell runs.
class MinigunPart final : public engine::Behaviour {
public:
    // The gameplay hub's announcement of a spell: this gun joins it.
    void OnSpellReady(engine::Ptr<MinigunSpell> spell);
    void ReturnToPool(engine::Ptr<MainHeroBullet> bullet);
    void Attack();
    void OnPause();
    void Diactivate();
    void ResetPause();

    float Damage() const { return _damage; }
    float Speed() const { return _speed; }
    float Scale() const { return _scale; }
    const std::vector<engine::Ptr<MainHeroBullet>>& BulletsPool() const { return _bulletsPool; }
    const engine::Ptr<engine::Transform>& SpawnPoint() const { return _spawnPoint; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_spawnPoint", _spawnPoint);
    }

private:
    engine::Routine StartDelay();
    engine::Routine Fire();
    engine::Ptr<MainHeroBullet> TakeBullet();
    engine::Ptr<engine::Transform> Muzzle() const;

    engine::Ptr<engine::Transform> _spawnPoint;
    engine::Ptr<MainHeroBullet> _originBullet;
    std::vector<engine::Ptr<MainHeroBullet>> _bulletsPool;
    float _damage = 0;
    float _delayBetweenShot = 0.15f;
    float _speed = 0;
    float _startDelay = 1;
    float _scale = 1;
    bool _activate = false;                               // not read
    engine::Ptr<Quarn::Events::LESAggregator> _aggregator;  // not read
};

}  // namespace Gorvane::Unit::MainHero
