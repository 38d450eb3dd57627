#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace Gorvane::Unit {
class UnitHealth;
}  // namespace Gorvane::Unit

namespace Gorvane::Unit::MainHero {

class PlayerHero;

// The hero's health for one life, shown on its bar. Every life starts at the stored maximum
// "HealthValue", which is created from this component's editor value when it does not exist yet.
class PlayerHealth : public engine::Behaviour {
public:
    static constexpr const char* kHealthKey = "HealthValue";

    void Init(engine::Ptr<PlayerHero> hero);
    void OnTakeDamage(float damage);
    void OnTakePercentDamage(float percent);
    // Heals by `percentage` of the stored maximum, never above it.
    void RecoveryHealth(float percentage);
    // Health beyond the current value; the bar's overheal shows what exceeds the maximum.
    void OnAddedValue(float additionlaValue);
    float GetStartHealth() const { return _startValue; }
    float HealthValue() const { return _healthValue; }
    // The stored maximum, created from the editor value on first read.
    float MaxHealth() const;

    const engine::Ptr<Gorvane::Unit::UnitHealth>& UnitHealth() const { return _playerHealthUi; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_playerHealthUi", _playerHealthUi);
        v("_healthValue", _healthValue);
    }

private:
    void OnUpgradePlayerHealth(float value);

    engine::Ptr<Gorvane::Unit::UnitHealth> _playerHealthUi;
    float _healthValue = 100;
    float _startValue = 0;
    engine::Ptr<PlayerHero> _playerHero;
    float _editorHealthValue = 100;  // the maximum of a first run, as the template sets it
};

}  // namespace Gorvane::Unit::MainHero
