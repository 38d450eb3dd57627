#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/physics/LayerMask.h"
#include "game/hero/spells/AAdditionalSpell.h"

namespace engine {
class Routine;
}  // namespace engine

namespace Gorvane::Unit::MainHero {

class DamageScythe;
class ScytheLauncher;

// Scythes from the slots on the hero's body: while active it throws them one after the other straight
// ahead, up to a wall or its longest throw; each comes back to its slot, and when all are back the
// next throws follow a cooldown later.
class ScytheSpell final : public AAdditionalSpell {
public:
    void Init(engine::Ptr<AdditionalSpellManager> manager) override;
    void Activate(engine::Ptr<Characters::Enemy> enemy) override;
    void Diactivate() override;

    void AddedLauncher(engine::Ptr<ScytheLauncher> slot);
    // A scythe is back: its slot shows it again.
    void OnReturn(engine::Ptr<DamageScythe> scythe);
    // Where a throw ends: a wall ahead, or the end of the longest throw, at height 0.5.
    engine::Vector3 GetTarget() const;

    void OnEnable() override;
    void OnDisable() override;

    float Damage() const { return _damage; }
    float FrequencyOfDamage() const { return _frequencyOfDamage; }
    float Speed() const { return _speed; }
    float ThrowReturnDelay() const { return _throwReturnDelay; }
    bool IsLaunch() const { return _isLaunch; }
    bool IsActive() const { return _activate; }
    int ReturnedCount() const { return _missleCount; }
    const std::vector<engine::Ptr<DamageScythe>>& Scythes() const { return _scythes; }
    const std::vector<engine::Ptr<ScytheLauncher>>& Launchers() const { return _launchers; }

    template <class V>
    void Fields(V& v) {
        AAdditionalSpell::Fields(v);
        v("_damage", _damage);
        v("_frequencyOfDamage", _frequencyOfDamage);
        v("_speed", _speed);
        v("_delayBeforeThrow", _delayBeforeThrow);
        v("_throwLength", _throwLength);
        v("_throwReturnDelay", _throwReturnDelay);
        v("_cooldown", _cooldown);
        v("_returnDelay", _returnDelay);
        v("_obstaclesMask", _obstaclesMask);
        v("_originScythe", _originScythe);
    }

private:
    static constexpr engine::Vector3 kOffset{0, 1, 0};
    static constexpr float kThrowHeight = 0.5f;

    engine::Routine StartLater();
    engine::Routine Throw();
    engine::Routine CooldownThenThrow();

    float _damage = 10;
    float _frequencyOfDamage = 0.5f;
    float _speed = 20;
    float _delayBeforeThrow = 0.25f;
    float _throwLength = 10;
    float _throwReturnDelay = 0.25f;
    float _cooldown = 1;
    float _returnDelay = 0;  // not read
    engine::LayerMask _obstaclesMask{(1 << 6) | (1 << 10)};
    engine::Ptr<DamageScythe> _originScythe;
    std::vector<engine::Ptr<DamageScythe>> _scythes;
    std::vector<engine::Ptr<ScytheLauncher>> _launchers;
    bool _isLaunch = false;  // never set
    bool _activate = false;
    int _missleCount = 0;  // scythes back from the throws under way
    int _thrownCount = 0;  // scythes of the volley under way
};

}  // namespace Gorvane::Unit::MainHero
