/*
 * Turns the items in the preview's cells into damage and health totals, then pushes them to the
 * labels and to listeners of the damage value. UpdateValues recounts and hands over to UpdateInfo,
 * which can also run alone on the stored totals, as it does at Start.
 */
#include "game/lobby/PlayerItemsManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/PlayerItemCell.h"
#include "game/services/Services.h"

namespace Gorvane::Merge {

void PlayerItemsManager::UpdateValues() {
    int damage = 0;
    int health = kBaseHealth;
    // Null and empty cells add nothing. Items of levels 1 and 3 give damage 10 + 20 = 30.
    for (const auto& cell : itemCells) {
        const BodyItem* item = cell ? cell->Item().get() : nullptr;
        if (!item) continue;
        damage += item->Level() * kDamagePerLevel + kDamagePerItem;
        health += item->HealthValue();
    }
    damageValue = damage;
    healthValue = health;
    UpdateInfo();
}

void PlayerItemsManager::UpdateInfo() {
    if (_healthText) _healthText->SetText("HP: " + std::to_string(healthValue));
    if (_damageText) {
        const std::string value = std::to_string(damageValue);
        _damageText->SetText(damageValue > 0 ? "DMG: " + value : "DMG: <color=red>" + value + "</color>");
    }
    Services::CallOnPlayerChangeDamageValue(damageValue);
}

void PlayerItemsManager::BounceDamage() {
    if (!_damageText) return;
    engine::Transform& t = _damageText->transform();
    engine::KillTweens(t);
    // The label may be destroyed mid-pulse, so each step checks this pointer before it starts the
    // next tween.
    const engine::Ptr<engine::Transform> label(&t);
    engine::TweenScale(t, 0.9f, kBounceStepSeconds).OnComplete([label] {
        if (!label) return;
        engine::TweenScale(*label, 1.1f, kBounceStepSeconds).OnComplete([label] {
            if (label) engine::TweenScale(*label, 1.0f, kBounceStepSeconds);
        });
    });
}

}  // namespace Gorvane::Merge
