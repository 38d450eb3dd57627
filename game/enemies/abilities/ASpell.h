#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Transform;
}  // namespace engine
namespace Gorvane::Unit::Characters {
class Enemy;
}  // namespace Gorvane::Unit::Characters

namespace Gorvane::Unit::Characters::Spell {

// An enemy's one ability. The enemy, its attack controller and the model's animation events drive it
// only through these operations; each ability overrides the ones it needs.
class ASpell : public engine::Behaviour {
public:
    // Each time the enemy joins its wave, after its controller and behaviour.
    virtual void Init(engine::Ptr<Enemy> /*enemy*/) {}
    virtual void Activate() {}
    virtual void Diactivate() {}
    virtual void Activate(engine::Ptr<engine::Transform> /*target*/) {}
    // Before the behaviour's death and the controller's Diactivate.
    virtual void OnEnemyDeath() {}
    // The model's "Punch" event.
    virtual void OnEvent() {}
    virtual void OnWarning() {}
    // A split descendant's damage, before its Init.
    virtual void SetNewDamageValue(float /*damageValue*/) {}
    virtual void HardReset() { Diactivate(); }
    // Whether the ability tells the enemy's behaviour when an attack has finished (OnCompletedAttack);
    // a behaviour that waits for that report goes on by itself with any other ability.
    virtual bool ReportsCompletedAttack() const { return false; }

protected:
    ASpell() = default;
};

}  // namespace Gorvane::Unit::Characters::Spell
