#pragma once
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "game/enemies/abilities/ASpell.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
class Routine;
}  // namespace engine

namespace Gorvane::Unit::Characters::Spell {

class DamageSphere;
class Rotater;

// A charge: a red line grows along the enemy's facing, then the enemy rushes along it and hurts the
// hero it runs through. The end of each charge is reported to the enemy's behaviour.
class PushesRun final : public ASpell {
public:
    static constexpr float kAimLift = 1;        // the aim ray starts this high above the attack point
    static constexpr float kAimHeight = 0.5f;   // height of the aim's end
    static constexpr float kLineHeight = 0.25f;  // height of the line's start

    void Init(engine::Ptr<Enemy> enemy) override;
    // Every call queues one aim and charge behind a running charge.
    void Activate() override;
    void Diactivate() override;
    void OnEnemyDeath() override;
    bool ReportsCompletedAttack() const override { return true; }

    bool IsPushing() const { return _pushing; }
    bool IsActive() const { return _activate; }
    const engine::Vector3& EndPoint() const { return _endPoint; }
    engine::Vector3 AimEnd() const;

    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_lineRenderer", _lineRenderer);
        v("_rotater", _rotater);
        v("_obstaclesMask", _obstaclesMask);
        v("_fx", _fx);
        v("_attackPoint", _attackPoint);
        v("damageSphere", damageSphere);
        v("_damage", _damage);
        v("_pushingSpeed", _pushingSpeed);
        v("_targetingTime", _targetingTime);
        v("_delayBeforeAttack", _delayBeforeAttack);
        v("_attackLenght", _attackLenght);
        v("_stopAttackTime", _stopAttackTime);
    }

private:
    engine::Routine AimAndCharge();
    void StopCharge();
    void SetLineColor(const engine::Color& color);
    void SetAttackBool(bool value);

    engine::Ptr<engine::LineRenderer> _lineRenderer;
    engine::Ptr<Rotater> _rotater;
    engine::LayerMask _obstaclesMask;
    engine::Ptr<engine::ParticleSystem> _fx;
    engine::Ptr<engine::Transform> _attackPoint;
    engine::Ptr<DamageSphere> damageSphere;
    float _damage = 5;
    float _pushingSpeed = 50;      // units per second
    float _targetingTime = 0.85f;  // seconds
    float _delayBeforeAttack = 0.5f;
    float _attackLenght = 40;
    float _stopAttackTime = 3;
    float _attackTimer = 0;
    engine::Ptr<Enemy> _enemy;
    bool _activate = false;
    engine::Vector3 _endPoint{};
    bool _pushing = false;
};

}  // namespace Gorvane::Unit::Characters::Spell
