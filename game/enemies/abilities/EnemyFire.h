#pragma once
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"
#include "game/enemies/abilities/ASpell.h"
#include "game/enemies/abilities/FireSettings.h"

namespace engine {
class ParticleSystem;
class Routine;
}  // namespace engine

namespace Gorvane::Unit::Characters::Spell {

class FireTrigger;

// A flamethrower: while active it burns in bursts, each hurting the hero in its flame at most once,
// with a pause between them.
class EnemyFire : public ASpell {
public:
    void Init(engine::Ptr<Enemy> enemy) override;
    void Activate() override;
    void Diactivate() override;
    void SetNewDamageValue(float damageValue) override;

    const Spell::FireSettings& GetFireSettings() const { return _fireSettings; }
    bool IsActive() const { return _activate; }
    bool IsCycling() const { return _cycle.IsRunning(); }

    template <class V>
    void Fields(V& v) {
        v("_fireTrigger", _fireTrigger);
        v("_fx", _fx);
        v("_fireSettings", _fireSettings);
    }

private:
    engine::Routine Cycle();
    void Burn(bool burn);

    engine::Ptr<FireTrigger> _fireTrigger;
    engine::Ptr<engine::ParticleSystem> _fx;
    Spell::FireSettings _fireSettings;
    bool _activate = false;
    bool _burning = false;
    engine::Ptr<Enemy> _enemy;
    engine::RoutineHandle _cycle{};
};

}  // namespace Gorvane::Unit::Characters::Spell
