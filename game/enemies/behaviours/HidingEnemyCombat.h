#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"
#include "game/enemies/behaviours/AEnemyBehav.h"
#include "game/enemies/behaviours/ContactDamageWindow.h"

namespace engine {
class Collider;
class Routine;
class Transform;
}  // namespace engine

namespace Gorvane::Unit::Characters {

class HidingEnemyPoint;
class RangedAttackTrigger;
namespace Spell {
class LaserMissle;
}  // namespace Spell

// A turret that pops up at one of its points, fires series of laser missiles from every muzzle on
// its model's shot event, hides out of reach for a while and pops up at the next point. Its body hurts
// the hero on contact.
class HidingEnemyCombat : public AEnemyBehav {
public:
    HidingEnemyCombat() : _contact(*this, ContactDamageWindow::DeadHero::Ignore) {}

    void Init(engine::Ptr<Enemy> enemy) override;
    void StartBehav(engine::Ptr<MainHero::PlayerHero> hero) override;
    void StartFollow() override;
    void StopFollow() override;
    // The model's shot event: one missile from each muzzle.
    void OnAnimationEvent() override;
    // A missile ended its flight.
    void ReturnMissle(engine::Ptr<Spell::LaserMissle> missle);

    float MissleDamage() const { return _damage; }
    float MissleSpeed() const { return _bulletSpeed; }
    bool IsHidden() const { return _isHide; }
    const std::vector<engine::Ptr<Spell::LaserMissle>>& MisslePool() const { return _misslePool; }
    const std::vector<engine::Ptr<HidingEnemyPoint>>& ActiveHidingPoints() const { return _activeHidingPoints; }

    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_attackTrigger", _attackTrigger);
        v("_collider", _collider);
        v("_originMissle", _originMissle);
        v("_misslesAhead", _misslesAhead);
        v("_rotationModel", _rotationModel);
        v("_hidingPoints", _hidingPoints);
        v("_numberOfShotsBeforeHiding", _numberOfShotsBeforeHiding);
        v("_hidingDurtion", _hidingDurtion);
        v("_startAttackDelay", _startAttackDelay);
        v("_bulletSpawnPoints", _bulletSpawnPoints);
        v("_coolDown", _coolDown);
        v("_seriesOfShots", _seriesOfShots);
        v("_delayBeforeShot", _delayBeforeShot);
        v("_damage", _damage);
        v("_bulletSpeed", _bulletSpeed);
        v("_bulletScale", _bulletScale);
        v("_collisionDamage", _collisionDamage);
        v("_ignorePlayerDuration", _ignorePlayerDuration);
    }

private:
    engine::Routine FirstAttack();
    engine::Routine NextShot(float delay, bool nextSeries);
    engine::Routine Hide();
    void Run(engine::Routine routine);
    void PopUpAt(const engine::Vector3& at);
    void Shot();
    engine::Ptr<Spell::LaserMissle> TakeMissle();
    engine::Ptr<Spell::LaserMissle> MakeMissle();
    void Attack();
    engine::Ptr<engine::Transform> Home() const;

    engine::Ptr<RangedAttackTrigger> _attackTrigger;
    engine::Ptr<engine::Collider> _collider;
    engine::Ptr<Spell::LaserMissle> _originMissle;
    // Missiles made at set-up, waiting at home: about as many as fly at once.
    int _misslesAhead = 0;
    engine::Ptr<engine::Transform> _rotationModel;
    std::vector<engine::Ptr<HidingEnemyPoint>> _hidingPoints;
    std::vector<engine::Ptr<HidingEnemyPoint>> _activeHidingPoints;
    int _numberOfShotsBeforeHiding = 1;
    float _hidingDurtion = 1;
    float _startAttackDelay = 0;
    std::vector<engine::Ptr<engine::Transform>> _bulletSpawnPoints;
    float _coolDown = 1;
    int _seriesOfShots = 1;
    float _delayBeforeShot = 0;
    float _damage = 0;
    float _bulletSpeed = 10;
    float _bulletScale = 1;
    float _collisionDamage = 0;
    float _ignorePlayerDuration = 1;

    std::vector<engine::Ptr<Spell::LaserMissle>> _misslePool;
    engine::Ptr<MainHero::PlayerHero> _hero;
    int _currentSeriesOfShots = 0;
    int _currentNumberOfShotsBeforeHidding = 0;
    int _currentIndexHiddingPoint = 0;
    bool _isHide = false;
    ContactDamageWindow _contact;
    engine::RoutineHandle _loop{};
};

}  // namespace Gorvane::Unit::Characters
