#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace Gorvane::Unit::Characters::Spell {

// A contact volume carried by a charging enemy: every entry of the hero hurts it.
class DamageSphere : public engine::Behaviour {
public:
    void SetDamageValue(float damage) { _damage = damage; }
    float Damage() const { return _damage; }

    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    template <class V>
    void Fields(V& v) {
        v("_damage", _damage);
    }

private:
    float _damage = 0;
};

}  // namespace Gorvane::Unit::Characters::Spell
