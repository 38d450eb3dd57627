#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/physics/LayerMask.h"
#include "game/enemies/abilities/ASpell.h"

namespace engine {
class Routine;
}  // namespace engine

namespace Gorvane::Unit::Characters::Spell {

class BreakingFloorAttackPoint;

// Cracks the floor along straight lines from its attack points: a warning line grows and withdraws,
// then on the attack clip's Activate a crack runs the same way with a damage volume travelling on it;
// the clip's Punch schedules the next warning.
class BreakingFloor : public ASpell {
public:
    static constexpr float kWarningLead = 0.2f;
    static constexpr float kCrackPhase = 0.5f;
    static constexpr float kCrackRest = 0.15f;

    void Init(engine::Ptr<Enemy> enemy) override;
    void Activate() override;
    void Diactivate() override;
    void OnEnemyDeath() override;
    void OnEvent() override;
    void OnWarning() override;
    void SetNewDamageValue(float damageValue) override;
    void HardReset() override;

    // Where the line of an attack point ends: at the first obstacle or at its full length.
    engine::Vector3 EndPoint(const BreakingFloorAttackPoint& point) const;

    bool IsCracking() const { return _activate; }
    bool IsReady() const { return _ready; }
    float DamageValue() const { return _damageValue; }
    const std::vector<engine::Ptr<BreakingFloorAttackPoint>>& AttackPoints() const { return _attackPoint; }

    template <class V>
    void Fields(V& v) {
        v("_obstaclesMask", _obstaclesMask);
        v("_attackPoint", _attackPoint);
        v("_lineLenght", _lineLenght);
        v("_damageValue", _damageValue);
        v("_indicatorFillingIn", _indicatorFillingIn);
        v("_delayBeforeOut", _delayBeforeOut);
        v("_indicatorFillingOut", _indicatorFillingOut);
        v("_attackDelay", _attackDelay);
        v("_newAttackDelay", _newAttackDelay);
    }

private:
    engine::Routine Warning();
    engine::Routine Crack();
    engine::Routine NextWarning();
    engine::Routine StopAfterCrack();
    void Run(engine::Routine routine);
    void SetRun(bool run);
    void SetTrigger(const char* trigger);
    void Looking(bool look);

    engine::LayerMask _obstaclesMask;
    std::vector<engine::Ptr<BreakingFloorAttackPoint>> _attackPoint;
    float _lineLenght = 10;
    float _damageValue = 10;
    float _indicatorFillingIn = 0.5f;
    float _delayBeforeOut = 0.5f;
    float _indicatorFillingOut = 0.5f;
    float _attackDelay = 0.5f;
    float _newAttackDelay = 1;

    engine::Ptr<Enemy> _enemy;
    bool _activate = false;
    bool _ready = false;
    // Per attack point, reused by every warning and crack.
    std::vector<engine::Vector3> _ends, _from, _to;
};

}  // namespace Gorvane::Unit::Characters::Spell
