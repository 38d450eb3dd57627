#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Collider;
class Rigidbody;
class Routine;
}  // namespace engine

namespace Gorvane::Unit::MainHero {

class MinigunPart;

// A minigun bullet: flies level from its muzzle until an enemy or a level obstacle stops it, or its
// life time is up, and then rests in its gun's pool.
class MainHeroBullet final : public engine::Behaviour {
public:
    void Init(engine::Ptr<MinigunPart> gun);
    void Activate();
    void OnCompleted();

    bool OnScene() const { return _onScene; }
    float Damage() const { return _damage; }

    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    template <class V>
    void Fields(V& v) {
        v("_rigidbody", _rigidbody);
        v("_lifeTime", _lifeTime);
    }

private:
    engine::Routine LifeTime();

    engine::Ptr<engine::Rigidbody> _rigidbody;
    engine::Ptr<MinigunPart> _minigunPart;
    float _damage = 0;
    float _speed = 0;
    bool _onScene = false;
    // A bullet that meets nothing comes back after this long (seconds), so the pool stays small.
    float _lifeTime = 3;
};

}  // namespace Gorvane::Unit::MainHero
