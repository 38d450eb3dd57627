/*
 * Throws poison at the ground point under the hero, once per Activate in animation-event mode and
 * otherwise in a loop. Each Shot takes an area from the pool and shows it at that point.
 */
#include "game/enemies/abilities/ToxicSpell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "game/enemies/abilities/AbilitySupport.h"
#include "game/enemies/abilities/DamageArea.h"
#include "game/hero/PlayerHero.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::Characters::Spell {

void ToxicSpell::Init(engine::Ptr<Enemy> enemy) {
    _enemy = enemy;
}

void ToxicSpell::Activate() {
    // This mode leaves _activate false, so no loop starts and repeated calls each throw.
    if (_useAnimationEvents) {
        Shot();
        return;
    }
    if (_activate) return;
    _activate = true;
    // A loop still waiting since the last Diactivate goes on: one loop at a time.
    if (_loop.IsRunning() || !gameObject().activeInHierarchy()) return;
    _loop = StartCoroutine(Repeat());
}

// With a recharge of 0.75 seconds, switching off and on 0.3 seconds after a throw still leaves the
// next one at 0.75.
engine::Routine ToxicSpell::Repeat() {
    do {
        Shot();
        co_await Quarn::Utils::Yielders::Get(_rechargeTime);
    } while (_activate);
}

void ToxicSpell::Shot() {
    const engine::Ptr<MainHero::PlayerHero> hero = ControllerHero(_enemy);
    if (!hero) return;
    const engine::Ptr<DamageArea> area =
        _areas.Take(_originArea, _originMissle, _damage, _missleLifeTime, name());
    if (area) area->Show(GroundPointAt(*hero), engine::Ptr<engine::Transform>(&transform()));
}

}  // namespace Gorvane::Unit::Characters::Spell
