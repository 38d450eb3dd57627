#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Text;
}

namespace Gorvane::Merge {

class PlayerItemCell;

// The hero preview's stats: damage and health summed over the equipped items, shown on two labels
// and reported to the start button.
class PlayerItemsManager : public engine::Behaviour {
public:
    static constexpr int kBaseHealth = 100;
    static constexpr int kDamagePerLevel = 5;
    static constexpr int kDamagePerItem = 5;
    static constexpr float kBounceStepSeconds = 0.115f;

    void Start() override { UpdateInfo(); }

    // Damage: level x 5 + 5 per equipped item; health: 100 plus the items' extra health.
    void UpdateValues();
    void UpdateInfo();
    // The damage label pulses (a refused start).
    void BounceDamage();

    int HealthValue() const { return healthValue; }
    int DamageValue() const { return damageValue; }

    template <class V>
    void Fields(V& v) {
        v("_healthText", _healthText);
        v("_damageText", _damageText);
        v("itemCells", itemCells);
    }

private:
    engine::Ptr<engine::Text> _healthText;
    engine::Ptr<engine::Text> _damageText;
    std::vector<engine::Ptr<PlayerItemCell>> itemCells;
    int healthValue = kBaseHealth;
    int damageValue = 0;
};

}  // namespace Gorvane::Merge
