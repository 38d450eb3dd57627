#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"

namespace engine {
class Collider;
class Rigidbody;
class Routine;
class Transform;
}  // namespace engine

namespace Gorvane::Unit::Characters {

class Crystal;

// One pooled bullet of a crystal: it flies straight at its target's current place, hurts the hero it
// meets and goes back to its crystal then, at a level obstacle, at its target or when its time is up.
class CrystalBullet : public engine::Behaviour {
public:
    void Init(engine::Ptr<Crystal> crystal);
    void Shot(engine::Ptr<engine::Transform> target);
    void Stop();

    bool OnScene() const { return _onScene; }
    bool IsLaunched() const { return _isLaunch; }
    bool CollisionsOn() const { return !_ignoreCollision; }
    const engine::Ptr<engine::Transform>& Target() const { return _target; }

    void Update() override;
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    template <class V>
    void Fields(V& v) {
        v("_rigidbody", _rigidbody);
    }

private:
    engine::Routine LifeTime(float seconds);
    void Return();

    engine::Ptr<engine::Rigidbody> _rigidbody;
    engine::Ptr<Crystal> _crystal;
    float _speed = 0;
    float _damage = 0;
    float _lifeTime = 0;
    bool _ignoreCollision = true;
    bool _onScene = false;
    bool _isLaunch = false;
    engine::Ptr<engine::Transform> _target;
    engine::RoutineHandle _life{};
};

}  // namespace Gorvane::Unit::Characters
