#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Collider;
}  // namespace engine

namespace Gorvane::Unit::Characters::Spell {

class EnemyFire;

// The flame's volume: while it burns it hurts the hero once per burst.
class FireTrigger : public engine::Behaviour {
public:
    // Links the flamethrower and takes its damage.
    void Init(engine::Ptr<EnemyFire> enemyFire);
    void SetDamageValue(float damage) { _damage = damage; }
    // Burning from now on (one hit to give), or out.
    void Activate(bool activate) { _activate = activate; }

    bool Burning() const { return _activate; }
    float Damage() const { return _damage; }

    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override { Burn(other); }
    // A hero already standing in the flame when it lights is burnt too.
    void OnTriggerStay(engine::Ptr<engine::Collider> other) override { Burn(other); }

    template <class V>
    void Fields(V& v) {
        v("_enemyFire", _enemyFire);
    }

private:
    void Burn(const engine::Ptr<engine::Collider>& other);

    engine::Ptr<EnemyFire> _enemyFire;
    bool _activate = false;
    float _damage = 0;
};

}  // namespace Gorvane::Unit::Characters::Spell
