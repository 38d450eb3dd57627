#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "game/hero/spells/AAdditionalSpell.h"

namespace engine {
class Routine;
class Transform;
}  // namespace engine

namespace Gorvane::Unit::MainHero {

class DamageBone;

// Turns toward the hero's target and fires a fan of bones one after the other, the fan sweeping to
// one side in one volley and to the other in the next.
class BonesAttack final : public AAdditionalSpell {
public:
    void Init(engine::Ptr<AdditionalSpellManager> manager) override;
    void Activate(engine::Ptr<Characters::Enemy> enemy) override;
    void Diactivate() override;
    void OnZoneComplated() override;
    void SetAggregator(engine::Ptr<Quarn::Events::LESAggregator> aggregator) override { _aggregator = aggregator; }

    float Damage() const { return _damage; }
    float MissleSpeed() const { return _missleSpeed; }
    float MissleScale() const { return _missleScale; }
    bool IsActive() const { return _activate; }
    int AttackCount() const { return _attackCount; }
    const std::vector<engine::Ptr<DamageBone>>& BonesPool() const { return _bonesPool; }
    // Degrees between two bones of volley number `attackCount` (0 for the level's first).
    float StepAngle(int attackCount) const;

    void Update() override;

    template <class V>
    void Fields(V& v) {
        AAdditionalSpell::Fields(v);
        v("_spawnPoint", _spawnPoint);
        v("_originMissle", _originMissle);
        v("_damage", _damage);
        v("_missleSpeed", _missleSpeed);
        v("_missleScale", _missleScale);
        v("_angle", _angle);
        v("_missleCount", _missleCount);
        v("_shotDelay", _shotDelay);
        v("_cooldown", _cooldown);
    }

private:
    engine::Routine DelayedStart();
    engine::Routine Volley();
    engine::Ptr<DamageBone> TakeBone();
    engine::Ptr<engine::Transform> SpawnPoint() const;

    engine::Ptr<engine::Transform> _spawnPoint;
    engine::Ptr<DamageBone> _originMissle;
    float _damage = 1;
    float _missleSpeed = 15;
    float _missleScale = 1;
    float _angle = 60;
    int _missleCount = 4;
    float _shotDelay = 0.1f;
    float _cooldown = 1;
    int _attackCount = 0;
    bool _activate = false;
    engine::Ptr<engine::Transform> _target;
    std::vector<engine::Ptr<DamageBone>> _bonesPool;
    engine::Ptr<Quarn::Events::LESAggregator> _aggregator;
};

}  // namespace Gorvane::Unit::MainHero
