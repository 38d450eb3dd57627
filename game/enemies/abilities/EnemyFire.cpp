/*
 * Breathes fire in bursts: a coroutine alternates burning and pausing while the ability is active.
 * Burn is the one place that switches the trigger, the particles and the animator flags, so the
 * three stay in step.
 */
#include "game/enemies/abilities/EnemyFire.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/abilities/FireTrigger.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::Characters::Spell {

void EnemyFire::Init(engine::Ptr<Enemy> enemy) {
    _enemy = enemy;
    if (_fx) _fx->Stop();
    if (_fireTrigger) _fireTrigger->Init(this);
}

void EnemyFire::SetNewDamageValue(float damageValue) {
    _fireSettings.Damage = damageValue;
    if (_fireTrigger) _fireTrigger->SetDamageValue(damageValue);
}

void EnemyFire::Activate() {
    _activate = true;
    // One cycle at a time: a second activation while it burns or pauses changes nothing.
    if (_cycle.IsRunning() || !gameObject().activeInHierarchy()) return;
    // The handle is what marks a cycle as running. On an inactive object none starts, and Activate
    // has to be called again later.
    _cycle = StartCoroutine(Cycle());
}

void EnemyFire::Diactivate() {
    StopAllCoroutines();
    // A stopped cycle never reaches its own last line, so the handle is cleared here.
    _cycle = {};
    Burn(false);
    _activate = false;
}

engine::Routine EnemyFire::Cycle() {
    // With an attack of 2 seconds and a recharge of 1, it burns from 0 to 2, pauses until 3, then
    // burns again.
    while (_activate) {
        Burn(true);
        co_await Quarn::Utils::Yielders::Get(_fireSettings.AttackDuration);
        Burn(false);
        co_await Quarn::Utils::Yielders::Get(_fireSettings.RechargeDuration);
    }
    _cycle = {};
}

void EnemyFire::Burn(bool burn) {
    if (_fireTrigger) _fireTrigger->Activate(burn);
    if (_fx) {
        if (burn)
            _fx->Play();
        else
            _fx->Stop();
    }
    const engine::Ptr<engine::Animator> animator = _enemy ? _enemy->Animator() : nullptr;
    // The flags follow the flame; an interrupted burst leaves the enemy idle, not attacking.
    if (animator && (burn || _burning)) {
        animator->SetBool("idle", !burn);
        animator->SetBool("attack_bool", burn);
    }
    // Updated last, because the test above needs the previous state: switching off an enemy that
    // was not burning leaves its animator flags alone.
    _burning = burn;
}

}  // namespace Gorvane::Unit::Characters::Spell
