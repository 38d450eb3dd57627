/*
 * Flies a scythe out and back with two flags as its state: _isLaunch on the way out, neither
 * during the wait, _isReturn on the way home. Launch starts the flight and a separate timer for
 * the second hit, Update moves the scythe, and TurnBack covers the wait between. Two lists split
 * the damage: _enemies holds who is in contact now, _memoryEnemies who was already hit in this
 * throw.
 */
#include "game/hero/spells/DamageScythe.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "game/enemies/Enemy.h"
#include "game/hero/spells/ScytheSpell.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::MainHero {

using Quarn::Utils::Yielders;

namespace {
engine::Vector3 MoveTowards(const engine::Vector3& from, const engine::Vector3& to, float maxStep) {
    const engine::Vector3 delta = to - from;
    const float distance = glm::length(delta);
    // Stops on the target instead of passing it: 0.3 away with a step of 0.4 returns the target, 2
    // away moves 0.4. The second test keeps a near-zero distance out of the division.
    if (distance <= maxStep || distance < 1e-6f) return to;
    return from + delta / distance * maxStep;
}
}  // namespace

void DamageScythe::Launch(const engine::Vector3& target) {
    transform().SetParent(nullptr, true);
    _target = target;
    _isLaunch = true;
    _isReturn = false;
    _enemies.clear();
    _memoryEnemies.clear();
    engine::TweenScale(transform(), _targetScale, _scaleChangeDuration);
    if (gameObject().activeInHierarchy()) StartCoroutine(TimedHit());
}

engine::Routine DamageScythe::TimedHit() {
    const ScytheSpell* spell = _spell.get();
    co_await Yielders::Get(spell ? spell->FrequencyOfDamage() : 0.0f);
    // The spell may have gone during the wait, so it is looked up again.
    spell = _spell.get();
    if (!spell) co_return;
    const float damage = spell->Damage();
    // A hit may end the wave and call the scythes home: work on a copy.
    const std::vector<engine::Ptr<Characters::Enemy>> hit = _enemies;
    for (const engine::Ptr<Characters::Enemy>& enemy : hit)
        if (Characters::Enemy* e = enemy.get(); e && !e->IsNeutralize()) e->TakeDamage(damage);
}

engine::Routine DamageScythe::TurnBack() {
    const ScytheSpell* spell = _spell.get();
    co_await Yielders::Get(spell ? spell->ThrowReturnDelay() : 0.0f);
    engine::TweenScale(transform(), _startScale, _scaleChangeDuration);
    _isReturn = true;
}

void DamageScythe::Update() {
    ScytheSpell* spell = _spell.get();
    if (!spell) return;
    const float step = spell->Speed() * engine::Time::deltaTime();
    if (_isLaunch) {
        if (engine::Distance(transform().position(), _target) <= kArriveDistance) {
            // Cleared first so that the wait starts once, not on each frame spent within reach.
            _isLaunch = false;
            StartCoroutine(TurnBack());
        } else {
            transform().SetPosition(MoveTowards(transform().position(), _target, step));
        }
    }
    if (_isReturn) {
        // Home is read anew each frame, because the spell may move while the scythe flies back.
        const engine::Vector3 home = spell->transform().position();
        if (engine::Distance(transform().position(), home) <= kArriveDistance) {
            // Reset and switched off before the report, so the spell gets back a scythe that is
            // already at rest.
            ResetThrow();
            gameObject().SetActive(false);
            spell->OnReturn(engine::Ptr<DamageScythe>(this));
        } else {
            transform().SetPosition(MoveTowards(transform().position(), home, step));
        }
    }
}

void DamageScythe::ResetThrow() {
    engine::KillTweens(transform());
    // Also drops a timed hit still waiting, so a throw that is home early deals no second hit.
    StopAllCoroutines();
    _isLaunch = false;
    _isReturn = false;
    _enemies.clear();
    _memoryEnemies.clear();
}

void DamageScythe::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (!other) return;
    const engine::Ptr<Characters::Enemy> enemy = other->gameObject().GetComponent<Characters::Enemy>();
    const Characters::Enemy* e = enemy.get();
    if (!e || e->IsNeutralize()) return;
    if (std::find(_enemies.begin(), _enemies.end(), enemy) != _enemies.end()) return;
    _enemies.push_back(enemy);
    // An enemy that leaves and comes back is listed again for the timed hit but takes no second
    // contact hit.
    if (std::find(_memoryEnemies.begin(), _memoryEnemies.end(), enemy) != _memoryEnemies.end()) return;
    _memoryEnemies.push_back(enemy);
    if (const ScytheSpell* spell = _spell.get()) enemy->TakeDamage(spell->Damage());
}

void DamageScythe::OnTriggerExit(engine::Ptr<engine::Collider> other) {
    // The timed hit is for the enemies the scythe is passing through, not those it left behind.
    if (!other) return;
    const engine::Ptr<Characters::Enemy> enemy = other->gameObject().GetComponent<Characters::Enemy>();
    if (enemy) std::erase(_enemies, enemy);
}

}  // namespace Gorvane::Unit::MainHero
