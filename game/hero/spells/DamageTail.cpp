/*
 * Tracks the enemies inside a tail's trigger and damages them at the moment of the strike. The
 * trigger callbacks keep the list current, OnHit reads it, and OnHide passes the end of the strike
 * on to the spell; nobody is hurt by contact alone.
 */
#include "game/hero/spells/DamageTail.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/enemies/Enemy.h"
#include "game/hero/spells/TailAttackSpell.h"

namespace Gorvane::Unit::MainHero {

void DamageTail::Show() {
    if (_animator) _animator->SetTrigger(kAttackTrigger);
    if (_showFx) _showFx->Play();
}

void DamageTail::SetLookTarget(const engine::Ptr<engine::Transform>& target) {
    if (const engine::Transform* t = target.get()) transform().LookAt(t->position());
}

void DamageTail::OnHit() {
    // The effect plays even with nobody in reach.
    if (_hitFx) _hitFx->Play();
    const TailAttackSpell* spell = _attackSpell.get();
    if (!spell) return;
    const float damage = spell->Damage();
    // By index: a hit may fell an enemy whose death reaches back into this list.
    for (std::size_t i = 0; i < _enemies.size(); ++i) {
        // A copy, because the list may shift or shrink while the damage is dealt.
        const engine::Ptr<Characters::Enemy> enemy = _enemies[i];
        if (enemy && !enemy->IsNeutralize()) enemy->TakeDamage(damage);
    }
}

void DamageTail::OnHide() {
    if (TailAttackSpell* spell = _attackSpell.get()) spell->OnCompleted();
}

void DamageTail::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (!other) return;
    const engine::Ptr<Characters::Enemy> enemy = other->gameObject().GetComponent<Characters::Enemy>();
    // Listed once however many of its colliders enter, so a strike hits it once.
    if (enemy && std::find(_enemies.begin(), _enemies.end(), enemy) == _enemies.end()) _enemies.push_back(enemy);
}

void DamageTail::OnTriggerExit(engine::Ptr<engine::Collider> other) {
    if (!other) return;
    const engine::Ptr<Characters::Enemy> enemy = other->gameObject().GetComponent<Characters::Enemy>();
    if (enemy) std::erase(_enemies, enemy);
}

}  // namespace Gorvane::Unit::MainHero
