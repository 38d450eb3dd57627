#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Collider;
class Rigidbody;
class Routine;
}  // namespace engine

namespace Gorvane::Unit::MainHero {

class BonesAttack;

// A bone of the bone fan: flies straight from its shot until an enemy or a level obstacle stops it,
// or its life time is up, and then rests in its spell's pool.
class DamageBone final : public engine::Behaviour {
public:
    void Init(engine::Ptr<BonesAttack> spell) { _bonesAttack = spell; }
    void Shot();
    // Back to the pool: still, switched off, free for the next volley.
    void Free();

    bool OnScene() const { return _onScene; }

    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    template <class V>
    void Fields(V& v) {
        v("_rigidbody", _rigidbody);
        v("_lifeTime", _lifeTime);
    }

private:
    engine::Routine LifeTime();

    engine::Ptr<engine::Rigidbody> _rigidbody;
    engine::Ptr<BonesAttack> _bonesAttack;
    bool _onScene = false;
    // A bone that meets nothing comes back after this long (seconds), so the pool stays small.
    float _lifeTime = 4;
};

}  // namespace Gorvane::Unit::MainHero
