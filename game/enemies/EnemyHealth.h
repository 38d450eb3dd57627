#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace Gorvane::Level {
class AttackWave;
}  // namespace Gorvane::Level
namespace Gorvane::Unit {
class DamageTextManager;
class UnitHealth;
}  // namespace Gorvane::Unit

namespace Gorvane::Unit::Characters {

class Enemy;

// An enemy's live health, its world bar and its damage numbers. In a boss wave the boss bar on the
// HUD stands for every enemy of the wave instead.
class EnemyHealth : public engine::Behaviour {
public:
    void Init(engine::Ptr<Enemy> enemy, engine::Ptr<Level::AttackWave> wave);
    void OnTakeDamage(float damage);
    void Hide(bool hide);
    // Live and start health.
    void UpdateHealthValue(float value);

    float HealthValue() const { return _healthValue; }
    float StartHealthValue() const { return _startHealthValue; }
    const engine::Ptr<Unit::UnitHealth>& UnitHealth() const { return _unitHealth; }
    const engine::Ptr<Unit::DamageTextManager>& DamageTextManager() const { return _damageTextManager; }

    template <class V>
    void Fields(V& v) {
        v("_unitHealth", _unitHealth);
        v("_damageTextManager", _damageTextManager);
    }

private:
    bool InBossWave() const;

    engine::Ptr<Enemy> _enemy;
    float _healthValue = 0;
    engine::Ptr<Unit::UnitHealth> _unitHealth;
    float _startHealthValue = 0;
    engine::Ptr<Unit::DamageTextManager> _damageTextManager;
    engine::Ptr<Level::AttackWave> _wave;
};

}  // namespace Gorvane::Unit::Characters
