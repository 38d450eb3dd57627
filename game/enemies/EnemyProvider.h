#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace Gorvane::Unit::Characters {

class AEnemyBehav;
namespace Spell {
class ASpell;
}  // namespace Spell

// Sits on the animated model and passes its clips' events on to the enemy's ability or behaviour.
class EnemyProvider : public engine::Behaviour {
public:
    void Init(engine::Ptr<Spell::ASpell> spell) { _spell = spell; }
    void Init(engine::Ptr<AEnemyBehav> behaviour) { enemyBehav = behaviour; }

    // Animation events, bound by name.
    void Activate();
    void Punch();
    void Warning();
    void OnShot();

    const engine::Ptr<Spell::ASpell>& SpellTarget() const { return _spell; }
    const engine::Ptr<AEnemyBehav>& BehavTarget() const { return enemyBehav; }

    template <class V>
    void Fields(V& v) {
        v("_spell", _spell);
        v("enemyBehav", enemyBehav);
    }

private:
    engine::Ptr<Spell::ASpell> _spell;
    engine::Ptr<AEnemyBehav> enemyBehav;
};

}  // namespace Gorvane::Unit::Characters
