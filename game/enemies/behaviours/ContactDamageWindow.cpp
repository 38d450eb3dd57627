/*
 * Hits the hero on entry, then closes a window with _ignorePlayer and tries again from Reopen
 * while the hero is still in range.
 */
#include "game/enemies/behaviours/ContactDamageWindow.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "game/hero/PlayerHero.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::Characters {

// With a duration of 1, a hero hit at 0 who leaves and returns at 0.6 is hit again at 1.0, not on
// return.
void ContactDamageWindow::OnEnter(engine::Ptr<MainHero::PlayerHero> hero, float damage, float duration) {
    _hero = hero;
    _damage = damage;
    _duration = duration;
    _playerCatch = true;
    TryDamage();
}

void ContactDamageWindow::Stop() {
    _owner->StopCoroutine(_reopen);
    _reopen = {};
    _ignorePlayer = false;
    _playerCatch = false;
    _hero = nullptr;
}

void ContactDamageWindow::TryDamage() {
    if (_ignorePlayer || !_hero) return;
    const bool dead = _hero->IsDeath();
    if (dead && _rule == DeadHero::SkipAttempt) return;
    const bool hit = !dead || _rule == DeadHero::Ignore;
    if (hit) _hero->TakeDamage(_damage);
    // The hit may have ended the fight and switched the owner off.
    if (!_owner->gameObject().activeInHierarchy()) return;
    if (hit) _ignorePlayer = true;
    _owner->StopCoroutine(_reopen);
    _reopen = _owner->StartCoroutine(Reopen());
}

engine::Routine ContactDamageWindow::Reopen() {
    co_await Quarn::Utils::Yielders::Get(_duration);
    _ignorePlayer = false;
    // The handle is dropped before TryDamage, which would otherwise stop the very coroutine it is
    // running in.
    _reopen = {};
    if (_playerCatch) TryDamage();
}

}  // namespace Gorvane::Unit::Characters
