#pragma once
#include "game/enemies/abilities/ASpell.h"

namespace Gorvane::Unit::Characters::Spell {

// A brawler: it runs at the hero and, within reach, punches on its clip's Punch event. A punch that
// finds the hero dead stops the fight until the hero is revived.
class Fight final : public ASpell {
public:
    static constexpr float kReach = 5;
    static constexpr float kRunSpeed = 17;  // units per second

    void Init(engine::Ptr<Enemy> enemy) override;
    void Activate() override { _activate = true; }
    void Diactivate() override;
    void OnEvent() override;

    bool IsActive() const { return _activate; }

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    template <class V>
    void Fields(V& v) {
        v("_damage", _damage);
    }

private:
    void OnPlayerReborn();
    void SetBools(bool run, bool attack);

    engine::Ptr<Enemy> _enemy;
    bool _activate = false;
    float _damage = 10;
    bool _waitsForReborn = false;  // the hero's death, not a Diactivate, stopped the fight
};

}  // namespace Gorvane::Unit::Characters::Spell
