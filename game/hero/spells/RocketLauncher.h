#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"
#include "game/hero/spells/AAdditionalSpell.h"

namespace engine {
class Routine;
}  // namespace engine

namespace Gorvane::Unit::MainHero {

class RocketMissle;
class RocketMissleLauncher;

// Rockets from the slots on the hero's body: while a wave is fought it fires them one after the
// other at the farthest enemy still fighting; when the whole volley has exploded the slots reload
// and, after a cooldown, the next volley starts. Each launch is announced on the rocket part's hub.
class RocketLauncher final : public AAdditionalSpell {
public:
    void Init(engine::Ptr<AdditionalSpellManager> manager) override;
    void SetEnemyPool(engine::Ptr<AEnemyWave> enemies) override;
    void SetAggregator(engine::Ptr<Quarn::Events::LESAggregator> aggregator) override;
    void Diactivate() override;
    void OnPlayerDeath() override;

    void AddedMissle(engine::Ptr<RocketMissleLauncher> slot);
    void OnMissleExplosion(engine::Ptr<RocketMissle> rocket);
    // The live enemy of the wave farthest from the spell; ties go to the later one.
    engine::Ptr<Characters::Enemy> GetTarget() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    float Damage() const { return _damage; }
    float DamageRadius() const { return _damageRadius; }
    float RocketFlyDuration() const { return _rocketFlyDuration; }
    float FlyPower() const { return _flyPower; }
    float Cooldown() const { return _cooldown; }
    float DelayBetweenRockets() const { return _delayBetweenRockets; }
    bool IsActive() const { return _activate; }
    const std::vector<engine::Ptr<RocketMissleLauncher>>& Launchers() const { return _missleLaunchers; }
    const std::vector<engine::Ptr<RocketMissle>>& Missles() const { return _missles; }
    const engine::Ptr<Characters::Enemy>& LastTarget() const { return _tempTarget; }

    template <class V>
    void Fields(V& v) {
        AAdditionalSpell::Fields(v);
        v("_damage", _damage);
        v("_damageRadius", _damageRadius);
        v("_rocketFlyDuration", _rocketFlyDuration);
        v("_flyPower", _flyPower);
        v("_cooldown", _cooldown);
        v("_delayBetweenRockets", _delayBetweenRockets);
        v("_originMissle", _originMissle);
    }

private:
    engine::Routine StartLater();
    engine::Routine Volley();
    engine::Routine Reload();
    // Stops the volleys and puts every rocket back into its slot, ready to fly again.
    void Stop();
    void LoadAll();
    engine::Ptr<RocketMissle> MakeMissle(RocketMissleLauncher& slot);

    float _damage = 10;
    float _damageRadius = 3;
    float _rocketFlyDuration = 1;
    float _flyPower = 5;
    float _cooldown = 2;
    float _delayBetweenRockets = 0.25f;
    engine::Ptr<RocketMissle> _originMissle;
    std::vector<engine::Ptr<RocketMissleLauncher>> _missleLaunchers;
    std::vector<engine::Ptr<RocketMissle>> _missles;
    engine::Ptr<AEnemyWave> _enemies;
    engine::Ptr<Characters::Enemy> _tempTarget;
    bool _activate = false;
    engine::Ptr<AdditionalSpellManager> _spellManager;
    int _missleCount = 0;
    engine::Ptr<Quarn::Events::LESAggregator> _aggregator;
    int _missleCurrentCount = 0;
};

}  // namespace Gorvane::Unit::MainHero
