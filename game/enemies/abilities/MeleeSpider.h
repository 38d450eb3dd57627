#pragma once
#include "engine/core/RoutineHandle.h"
#include "game/enemies/abilities/ASpell.h"

namespace engine {
class Routine;
}  // namespace engine

namespace Gorvane::Unit::Characters::Spell {

class MeleeSpiderTrigger;

// Bites the hero inside its range trigger, once per cooldown; a bite still in its cooldown is waited
// out, however often the hero leaves and comes back.
class MeleeSpider final : public ASpell {
public:
    void Init(engine::Ptr<Enemy> enemy) override;
    void Activate() override;
    void Diactivate() override;
    void SetNewDamageValue(float damageValue) override { _damage = damageValue; }

    bool IsActive() const { return _activate; }
    float Damage() const { return _damage; }

    template <class V>
    void Fields(V& v) {
        v("_damage", _damage);
        v("_coolDown", _coolDown);
        v("_trigger", _trigger);
    }

private:
    engine::Routine WaitThenBite();
    engine::Routine Bite();

    float _damage = 10;
    float _coolDown = 0.75f;
    engine::Ptr<MeleeSpiderTrigger> _trigger;
    engine::Ptr<Enemy> _enemy;
    bool _attack = false;
    bool _activate = false;
    bool _ignorePlayer = false;
    engine::RoutineHandle _bite{};
    engine::RoutineHandle _wait{};
};

}  // namespace Gorvane::Unit::Characters::Spell
