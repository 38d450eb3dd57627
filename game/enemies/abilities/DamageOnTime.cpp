/*
 * Throws missiles at the hero's position, either in a timed loop or in two steps driven by
 * animation events. In the event form OnEvent marks an area and Activate throws at it, with
 * _currentArea linking the two calls. Both forms draw their areas from the shared pool.
 */
#include "game/enemies/abilities/DamageOnTime.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "game/enemies/abilities/AbilitySupport.h"
#include "game/enemies/abilities/DamageArea.h"
#include "game/hero/PlayerHero.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::Characters::Spell {

void DamageOnTime::Init(engine::Ptr<Enemy> enemy) {
    _enemy = enemy;
}

void DamageOnTime::Activate() {
    if (_useAnimationEvents) {
        if (!_currentArea) return;
        // One mark, one throw.
        const engine::Ptr<DamageArea> area = std::exchange(_currentArea, nullptr);
        area->Hide();
        area->ShotMissle(engine::Ptr<engine::Transform>(&transform()));
        return;
    }
    // The flag keeps a second call from starting a second loop. It stays unset on an inactive
    // object, so a later call can still start one.
    if (_activate || !gameObject().activeInHierarchy()) return;
    _activate = true;
    StartCoroutine(Repeat());
}

void DamageOnTime::Diactivate() {
    _activate = false;
    StopAllCoroutines();
    DropMark();
}

void DamageOnTime::OnEvent() {
    const engine::Ptr<MainHero::PlayerHero> hero = ControllerHero(_enemy);
    if (!hero) return;
    // Releasing the old mark first lets the pool hand the same area out again.
    DropMark();
    _currentArea = TakeArea();
    if (_currentArea) _currentArea->Show(GroundPointAt(*hero));
}

engine::Routine DamageOnTime::Repeat() {
    do {
        // The first throw comes at once, the wait after it. At the default 0.75 seconds an area is
        // still busy when the next throw is due, so several are in use.
        Shot();
        co_await Quarn::Utils::Yielders::Get(_rechargeTime);
    } while (_activate);
}

void DamageOnTime::Shot() {
    const engine::Ptr<MainHero::PlayerHero> hero = ControllerHero(_enemy);
    if (!hero) return;
    if (const engine::Ptr<DamageArea> area = TakeArea())
        area->Show(GroundPointAt(*hero), engine::Ptr<engine::Transform>(&transform()));
}

engine::Ptr<DamageArea> DamageOnTime::TakeArea() {
    return _areas.Take(_originArea, _originMissle, _damage, _missleLifeTime, name());
}

void DamageOnTime::DropMark() {
    const engine::Ptr<DamageArea> area = std::exchange(_currentArea, nullptr);
    if (!area) return;
    area->Hide();
    // Hide leaves the area busy; without this the pool could never reuse it.
    area->NoShow();
}

}  // namespace Gorvane::Unit::Characters::Spell
