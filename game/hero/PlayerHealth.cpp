/*
 * Keeps the hero's current health and start value, and mirrors changes to the bar. Awake must run
 * before the first read of the maximum, and Init starts each life. Damage flows from here to the
 * services, the bar and, at zero or below, back to the hero; an upgrade arrives as a service event
 * while the component is enabled.
 */
#include "game/hero/PlayerHealth.h"

#include <algorithm>

#include "engine/storage/PlayerPrefs.h"
#include "game/hero/PlayerHero.h"
#include "game/hero/UnitHealth.h"
#include "game/services/Services.h"

namespace Gorvane::Unit::MainHero {

void PlayerHealth::Awake() {
    // Init overwrites _healthValue, so the editor value is set aside first.
    _editorHealthValue = _healthValue;
}

void PlayerHealth::OnEnable() {
    Services::OnUpgradePlayerHealth += {this, &PlayerHealth::OnUpgradePlayerHealth};
}

void PlayerHealth::OnDisable() {
    Services::OnUpgradePlayerHealth -= {this, &PlayerHealth::OnUpgradePlayerHealth};
}

float PlayerHealth::MaxHealth() const {
    if (!engine::PlayerPrefs::HasKey(kHealthKey))
        engine::PlayerPrefs::SetFloat(kHealthKey, _editorHealthValue);
    return engine::PlayerPrefs::GetFloat(kHealthKey, _editorHealthValue);
}

void PlayerHealth::Init(engine::Ptr<PlayerHero> hero) {
    const float max = MaxHealth();
    _healthValue = _startValue = max;
    _playerHero = hero;
    if (_playerHealthUi) {
        _playerHealthUi->SetStartValue(max);
        _playerHealthUi->OnStartShow();
    }
}

void PlayerHealth::OnTakeDamage(float damage) {
    Services::CallOnTakeDamage();
    // The bar is clamped but the field is not: with 20 left, a hit of 50 shows 0 and leaves -30.
    if (_playerHealthUi)
        _playerHealthUi->UpdateView(_healthValue, std::max(_healthValue - damage, 0.0f), _startValue);
    _healthValue -= damage;
    if (_healthValue > 0) return;
    if (_playerHealthUi) _playerHealthUi->OnDead();
    if (_playerHero) _playerHero->OnPlayerDead();
}

void PlayerHealth::OnTakePercentDamage(float percent) {
    OnTakeDamage(_startValue / 100 * percent);
}

void PlayerHealth::RecoveryHealth(float percentage) {
    const float max = MaxHealth();
    // With a maximum of 200 and 150 left, 50 percent would give 250 and is cut to 200.
    const float recovered = std::min(max, _healthValue + percentage / 100 * max);
    if (_playerHealthUi) _playerHealthUi->OnHealthRecover(_healthValue, recovered, _startValue);
    _healthValue = recovered;
}

void PlayerHealth::OnAddedValue(float additionlaValue) {
    if (_playerHealthUi)
        _playerHealthUi->UpdateView(_healthValue, _healthValue + additionlaValue, _startValue);
    _healthValue += additionlaValue;
}

void PlayerHealth::OnUpgradePlayerHealth(float value) {
    _healthValue += value;
    _startValue = _healthValue;
    engine::PlayerPrefs::SetFloat(kHealthKey, _healthValue);
    if (_playerHealthUi) _playerHealthUi->SetStartValue(_healthValue);
}

}  // namespace Gorvane::Unit::MainHero
