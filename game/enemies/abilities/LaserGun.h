#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"
#include "game/enemies/abilities/ASpell.h"

namespace engine {
class Routine;
class Transform;
}  // namespace engine

namespace Gorvane::Unit::Characters::Spell {

class LaserMissle;

// Fires volleys of laser missiles, from one muzzle or from each of several, one volley per cooldown
// while active; the very first activation waits a start delay.
class LaserGun : public ASpell {
public:
    void Activate() override;
    void Diactivate() override { _isActivate = false; }
    // A missile ended its flight: it rests at the muzzle until it is fired again.
    void ReturnMissle(engine::Ptr<LaserMissle> missle);

    float MissleSpeed() const { return _missleSpeed; }
    float MissleDamage() const { return _missleDamage; }
    bool IsActive() const { return _isActivate; }
    bool CoolingDown() const { return _isShot; }
    const std::vector<engine::Ptr<LaserMissle>>& Missles() const { return _missles; }

    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_multiSpawnPoint", _multiSpawnPoint);
        v("_spawnPoint", _spawnPoint);
        v("_spawnPoints", _spawnPoints);
        v("_originMissle", _originMissle);
        v("_startDelay", _startDelay);
        v("_missleSpeed", _missleSpeed);
        v("_missleDamage", _missleDamage);
        v("_coolDown", _coolDown);
    }

private:
    engine::Routine Fire(bool first);
    void Volley();
    engine::Ptr<LaserMissle> TakeMissle();
    engine::Ptr<engine::Transform> Home() const;

    bool _multiSpawnPoint = false;
    engine::Ptr<engine::Transform> _spawnPoint;
    std::vector<engine::Ptr<engine::Transform>> _spawnPoints;
    engine::Ptr<LaserMissle> _originMissle;
    float _startDelay = 1;
    float _missleSpeed = 35;
    float _missleDamage = 2;
    float _coolDown = 0.75f;
    bool _isActivate = false;
    bool _isShot = false;
    bool _isLaunch = false;
    std::vector<engine::Ptr<LaserMissle>> _missles;
    engine::RoutineHandle _fire{};
};

}  // namespace Gorvane::Unit::Characters::Spell
