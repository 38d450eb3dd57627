/*
 * Turns each warning from the attack animation into a strike with its own coroutine. Activate
 * merely triggers the animation; OnWarning places and fills an area, and Strike then shows the
 * ice, arms the area, disarms it and hides both. Every strike holds its own area and effect, which
 * is why several can run at once.
 */
#include "game/enemies/abilities/IceStormSpell.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Instantiate.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/abilities/AbilitySupport.h"
#include "game/enemies/abilities/DamageArea.h"
#include "game/enemies/abilities/IceFx.h"
#include "game/hero/PlayerHero.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::Characters::Spell {

void IceStormSpell::Activate() {
    if (const engine::Ptr<engine::Animator> animator = _enemy ? _enemy->Animator() : nullptr)
        animator->SetTrigger("Attack");
}

void IceStormSpell::OnEnemyDeath() {
    StopAllCoroutines();
    // The animation may still send a warning after death; this flag turns it away.
    _death = true;
    // Strikes cut short leave no armed area and no ice behind.
    for (const engine::Ptr<DamageArea>& area : _areas.Areas()) {
        if (!area) continue;
        area->SetCollision(false);
        area->NoShow();
    }
    for (const engine::Ptr<IceFx>& fx : _effects)
        if (fx) fx->gameObject().SetActive(false);
}

void IceStormSpell::OnWarning() {
    if (_death || !gameObject().activeInHierarchy()) return;
    const engine::Ptr<MainHero::PlayerHero> hero = ControllerHero(_enemy);
    if (!hero) return;
    const engine::Ptr<DamageArea> area = _areas.Take(_originArea, nullptr, _damage, 0, name());
    if (!area) return;
    _currentArea = area;
    area->transform().SetLocalScale(engine::Vector3(_scale));
    // The point is taken once, so a hero who moves on during the filling can get clear.
    area->NewShow(GroundPointAt(*hero), _fillingTime);
    StartCoroutine(Strike(area));
}

engine::Routine IceStormSpell::Strike(engine::Ptr<DamageArea> area) {
    co_await Quarn::Utils::Yielders::Get(_fillingTime);
    if (!area) co_return;
    const engine::Ptr<IceFx> fx = TakeEffect();
    // Without an effect the strike still goes ahead and hurts, only with no ice to see.
    if (fx) {
        engine::Transform& t = fx->transform();
        t.SetPosition(area->transform().position());
        t.SetLocalScale(engine::Vector3(_scaleModel));
        fx->SetLifeTime(_missleLifeTime);
        // Being active also marks the effect as taken, so TakeEffect will not hand it to an
        // overlapping strike.
        fx->gameObject().SetActive(true);
        fx->Play();
    }
    area->SetCollision(true);
    // The clamp keeps both waits from going negative. With 1.5 s of ice and an offset of 0.25 the
    // area hurts for 1.25 s and the ice stays 0.25 s more; an offset of 2 becomes 1.5, leaving no
    // wait before the area is disarmed.
    const float offset = std::clamp(_takeDamageOffset, 0.0f, _missleLifeTime);
    co_await Quarn::Utils::Yielders::Get(_missleLifeTime - offset);
    // Area and effect may be destroyed during a wait, so each is checked again after it.
    if (area) area->SetCollision(false);
    co_await Quarn::Utils::Yielders::Get(offset);
    if (area) area->NoShow();
    if (fx) fx->gameObject().SetActive(false);
}

engine::Ptr<IceFx> IceStormSpell::TakeEffect() {
    if (engine::Ptr<IceFx> free =
            LastFree(_effects, [](const IceFx& fx) { return !fx.gameObject().activeSelf(); }))
        return free;
    if (!_fx) return {};
    engine::Ptr<IceFx> fx = engine::Instantiate(_fx);
    if (fx) _effects.push_back(fx);
    return fx;
}

}  // namespace Gorvane::Unit::Characters::Spell
