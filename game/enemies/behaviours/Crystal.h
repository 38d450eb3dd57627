#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"
#include "game/enemies/behaviours/AEnemyBehav.h"
#include "game/enemies/behaviours/ContactDamageWindow.h"
#include "game/enemies/behaviours/CrystalBulletSettings.h"

namespace engine {
class Routine;
class Transform;
}  // namespace engine

namespace Gorvane::Unit::Characters {

class CrystalAnchor;
class CrystalBullet;
class RangedAttackTrigger;

// A standing crystal that, every cooldown, lets go a ring of bullets round the direction towards the
// hero; the ring's carrier spins, so the bullets spiral outwards. Its body hurts the hero on contact.
class Crystal : public AEnemyBehav {
public:
    static constexpr float kBulletHeight = 0.25f;
    static constexpr float kGrowTime = 0.5f;

    Crystal() : _contact(*this, ContactDamageWindow::DeadHero::SkipDamage) {}

    void Init(engine::Ptr<Enemy> enemy) override;
    void StartBehav(engine::Ptr<MainHero::PlayerHero> hero) override;
    void StartFollow() override;
    void StopFollow() override;
    void OnDeath() override;
    // A bullet's flight ended: it waits under the crystal for the next volley.
    void ReturnBullet(engine::Ptr<CrystalBullet> bullet);
    // A carrier's bullets are all back: it waits, switched off under the anchor, for another volley
    // (a dead crystal fires no more, so its carriers go).
    void ReturnCarrier(engine::Ptr<CrystalAnchor> carrier);

    const CrystalBulletSettings& Settings() const { return _bulletSettings; }
    float BulletLifetime() const { return _bulletLifetime; }
    const std::vector<engine::Ptr<CrystalBullet>>& BulletsPool() const { return _bulletsPool; }
    const std::vector<engine::Ptr<CrystalAnchor>>& CarriersPool() const { return _carriersPool; }
    bool IsFiring() const { return _activate; }

    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_originCrystalBullet", _originCrystalBullet);
        v("_originCrystalAnchor", _originCrystalAnchor);
        v("_anchor", _anchor);
        v("_attackTrigger", _attackTrigger);
        v("_bulletScale", _bulletScale);
        v("_bulletsCount", _bulletsCount);
        v("_bulletSettings", _bulletSettings);
        v("_startDelay", _startDelay);
        v("_spawnDelay", _spawnDelay);
        v("_cooldown", _cooldown);
        v("_damageOnCollisiion", _damageOnCollisiion);
        v("_ignorePlayerDuration", _ignorePlayerDuration);
        v("_bulletLifetime", _bulletLifetime);
    }

private:
    engine::Routine Volleys();
    void Volley();
    engine::Ptr<CrystalBullet> CreateBullet();
    engine::Ptr<CrystalBullet> TakeBullet();
    engine::Ptr<CrystalAnchor> TakeCarrier();
    void Park(engine::Transform& bullet) const;

    engine::Ptr<CrystalBullet> _originCrystalBullet;
    engine::Ptr<CrystalAnchor> _originCrystalAnchor;
    engine::Ptr<engine::Transform> _anchor;
    engine::Ptr<RangedAttackTrigger> _attackTrigger;
    float _bulletScale = 1;
    int _bulletsCount = 6;
    CrystalBulletSettings _bulletSettings;
    float _startDelay = 0;
    float _spawnDelay = 0;
    float _cooldown = 3;
    float _damageOnCollisiion = 0;
    float _ignorePlayerDuration = 1;
    // A bullet that meets nothing comes back after this long (seconds).
    float _bulletLifetime = 6;

    std::vector<engine::Ptr<CrystalBullet>> _bulletsPool;
    std::vector<engine::Ptr<CrystalAnchor>> _carriersPool;
    engine::Ptr<MainHero::PlayerHero> _hero;
    engine::Ptr<engine::Transform> _target;
    bool _activate = false;
    bool _dead = false;
    ContactDamageWindow _contact;
};

}  // namespace Gorvane::Unit::Characters
