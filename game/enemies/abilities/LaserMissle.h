#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"

namespace engine {
class Collider;
class Rigidbody;
class Routine;
}  // namespace engine
namespace Gorvane::Unit::Characters {
class HidingEnemyCombat;
}  // namespace Gorvane::Unit::Characters

namespace Gorvane::Unit::Characters::Spell {

class LaserGun;

// A straight physics missile of a laser gun or a hiding turret. It flies from its shot until the
// hero or a level obstacle stops it, or its time is up, and then goes back to whoever fired it.
class LaserMissle : public engine::Behaviour {
public:
    void Init(engine::Ptr<LaserGun> laserGun);
    void Init(engine::Ptr<HidingEnemyCombat> enemyCombat);
    // Leaves its muzzle along its forward axis; a positive scale resizes it first.
    void Shot(float scale);
    void ReturnToGun();

    bool OnScene() const { return _onScene; }
    float MoveSpeed() const { return _moveSpeed; }
    float Damage() const { return _damage; }

    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    template <class V>
    void Fields(V& v) {
        v("_rigidbody", _rigidbody);
        v("_moveSpeed", _moveSpeed);
        v("_damage", _damage);
        v("_lifeTime", _lifeTime);
    }

private:
    engine::Routine LifeTime();

    engine::Ptr<engine::Rigidbody> _rigidbody;
    float _moveSpeed = 10;
    float _damage = 0;
    // A missile that meets nothing comes back after this long (seconds).
    float _lifeTime = 4;
    engine::Ptr<LaserGun> _gun;
    bool _onScene = false;
    engine::Ptr<HidingEnemyCombat> _hidingEnemyCombat;
};

}  // namespace Gorvane::Unit::Characters::Spell
