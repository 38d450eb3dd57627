#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace Gorvane::Unit::Characters::Spell {

// The stretched volume that travels with a floor crack and hurts the hero on every entry. Its box
// has its pivot at the near end, so its z scale stretches it forward.
class DamageTrigger : public engine::Behaviour {
public:
    // One unit thick and `size` units long in the world, under a parent chain scaled by the ratio.
    void SetSize(float size);
    void SetPosition(const engine::Vector3& position);
    // Shrunk to nothing at its parent.
    void Reset();
    void Diactivate() { _ignore = true; }
    void Activate() { _ignore = false; }
    void Init(engine::Ptr<engine::Transform> parent, float scaleRatio);
    void SetDamageValue(float damage) { _damage = damage; }
    void SetIgnore(bool ignore) { _ignore = ignore; }

    bool Ignore() const { return _ignore; }
    float Damage() const { return _damage; }

    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    template <class V>
    void Fields(V& v) {
        v("_ignore", _ignore);
        v("_scaleRatio", _scaleRatio);
        v("_parent", _parent);
        v("_damage", _damage);
    }

private:
    bool _ignore = true;
    float _scaleRatio = 1;
    engine::Ptr<engine::Transform> _parent;
    float _damage = 0;
};

}  // namespace Gorvane::Unit::Characters::Spell
