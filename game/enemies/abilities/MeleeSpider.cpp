/*
 * Runs a bite loop that the range trigger arms through Activate and disarms through Diactivate.
 * The loop is not cut off when disarmed: it finishes its cooldown and then looks at _activate to
 * decide whether to bite again. Two routine handles keep a second loop from starting beside the
 * first.
 */
#include "game/enemies/abilities/MeleeSpider.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBody.h"
#include "game/enemies/abilities/MeleeSpiderTrigger.h"
#include "game/hero/PlayerHero.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::Characters::Spell {

void MeleeSpider::Init(engine::Ptr<Enemy> enemy) {
    _enemy = enemy;
    if (_trigger) _trigger->Init(engine::Ptr<MeleeSpider>(this));
}

void MeleeSpider::Activate() {
    _activate = true;
    // A bite loop in its cooldown carries on by itself now that the flag is set again.
    if (_bite.IsRunning() || _wait.IsRunning() || !gameObject().activeInHierarchy()) return;
    _wait = StartCoroutine(WaitThenBite());
}

void MeleeSpider::Diactivate() {
    _attack = false;
    _activate = false;
    if (const engine::Ptr<engine::Animator> animator = _enemy ? _enemy->Animator() : nullptr)
        animator->SetBool("run", true);
}

// Holds the first bite back until the flags of an earlier one are clear, then checks _activate
// again because the hero may have left during the wait.
engine::Routine MeleeSpider::WaitThenBite() {
    while (_attack) co_await engine::NextFrame{};
    while (_ignorePlayer) co_await engine::NextFrame{};
    if (_activate && !_bite.IsRunning()) _bite = StartCoroutine(Bite());
}

// If the hero leaves 0.2 s after a bite and returns at 0.5 s, _activate is true again when the
// 0.75 s cooldown ends, so the same loop bites next at 0.75 s and not at 0.5 s.
engine::Routine MeleeSpider::Bite() {
    do {
        _attack = true;
        if (const engine::Ptr<engine::Animator> animator = _enemy ? _enemy->Animator() : nullptr) {
            if (const auto body = _enemy->EnemyBody()) body->Bounce();
            animator->SetTrigger("attack");
        }
        const engine::Ptr<MainHero::PlayerHero> hero = _trigger ? _trigger->PlayerHero() : nullptr;
        if (_trigger && _trigger->PlayerCatch() && hero && !hero->IsDeath()) {
            _ignorePlayer = true;
            hero->TakeDamage(_damage);
        }
        co_await Quarn::Utils::Yielders::Get(_coolDown);
        _ignorePlayer = false;
        _attack = false;
    } while (_activate);
}

}  // namespace Gorvane::Unit::Characters::Spell
