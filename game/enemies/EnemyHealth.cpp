/*
 * Keeps an enemy's live health and shows each hit, on the enemy's own bar or, in a boss wave,
 * through the wave. Init copies the configured health, hits lower it, and at zero the enemy is
 * told to neutralize itself.
 */
#include "game/enemies/EnemyHealth.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/enemies/Enemy.h"
#include "game/hero/DamageTextManager.h"
#include "game/hero/UnitHealth.h"
#include "game/level/AttackWave.h"

namespace Gorvane::Unit::Characters {

void EnemyHealth::Init(engine::Ptr<Enemy> enemy, engine::Ptr<Level::AttackWave> wave) {
    _enemy = enemy;
    _wave = wave;
    _healthValue = _startHealthValue = enemy ? enemy->HealthValue() : 0.0f;
    if (!_unitHealth) return;
    if (InBossWave()) {
        _unitHealth->gameObject().SetActive(false);
        return;
    }
    if (enemy && enemy->IsUniqueReward()) _unitHealth->SetUnique();
    _unitHealth->SetStartValue(_startHealthValue);
    _unitHealth->ResetScale();
}

void EnemyHealth::OnTakeDamage(float damage) {
    const float previous = _healthValue;
    // An overkill hit takes only what was left, so the boss bar never drops below the wave's rest.
    const float taken = std::min(damage, previous);
    if (InBossWave()) {
        _wave->OnBossTakeDamage(std::max(taken, 0.0f));
        if (_damageTextManager) _damageTextManager->gameObject().SetActive(false);
    } else {
        if (_unitHealth)
            _unitHealth->UpdateView(previous, std::max(previous - damage, 0.0f), _startHealthValue);
        // The number gets the whole hit, not the part taken: with 30 left, a hit of 50 passes 50
        // here while the bar goes to 0.
        if (_damageTextManager) _damageTextManager->Show(damage);
    }
    _healthValue -= taken;
    if (_healthValue > 0) return;
    if (_enemy) _enemy->Neutralize();
    if (!InBossWave() && _unitHealth) _unitHealth->OnDead();
}

void EnemyHealth::Hide(bool hide) {
    if (_unitHealth) _unitHealth->Hide(hide);
}

void EnemyHealth::UpdateHealthValue(float value) {
    // Both values move together, so the enemy counts as unhurt at its new health.
    _healthValue = _startHealthValue = value;
}

bool EnemyHealth::InBossWave() const {
    return _wave && _wave->BossWave();
}

}  // namespace Gorvane::Unit::Characters
