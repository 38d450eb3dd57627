/*
 * Declares a melee behaviour whose charge and strike follow timers, not the distance to the hero.
 * One coroutine, held in _cycle, keeps the order of the steps and a second one does the pushing
 * while _charging is true.
 */
#pragma once
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"
#include "game/enemies/behaviours/AEnemyBehav.h"

namespace engine {
class Rigidbody;
class Routine;
class Transform;
}  // namespace engine

namespace Gorvane::Unit::Characters {

class RangedAttackTrigger;
class RangedEscapeTrigger;

// A fixed cycle: wait, charge at the hero in pushes, stop, strike. An ability that reports its
// attacks (OnCompletedAttack) starts the next cycle; with any other the cycle goes on by itself.
class AdvancedMeleeCombat : public AEnemyBehav {
public:
    static constexpr float kPushPeriod = 0.25f;

    void Init(engine::Ptr<Enemy> enemy) override;
    void StartBehav(engine::Ptr<MainHero::PlayerHero> hero) override;
    void PlayerCatch(bool playerCatch) override;
    void OnCompletedAttack() override;

    bool Started() const { return _start; }
    bool IsCharging() const { return _charging; }
    // Can be false while Started is true: the cycle has struck and is waiting for the ability's
    // report.
    bool IsCycling() const { return _cycle.IsRunning(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_rigidbody", _rigidbody);
        v("_moveSpeed", _moveSpeed);
        v("_attackTrigger", _attackTrigger);
        v("_escapetrigger", _escapetrigger);
        v("_runDelay", _runDelay);
        v("_runStateDuration", _runStateDuration);
        v("_attackDelay", _attackDelay);
    }

private:
    engine::Routine Cycle();
    engine::Routine Run();
    void StartCycle();
    void SetFlags(bool idle, bool run);
    void Stand();
    void StopBehav();
    void RestartBehav();
    engine::Transform& Body() const;

    engine::Ptr<engine::Rigidbody> _rigidbody;
    // Velocity added by each push along the body's forward direction.
    float _moveSpeed = 1;
    engine::Ptr<RangedAttackTrigger> _attackTrigger;
    engine::Ptr<RangedEscapeTrigger> _escapetrigger;
    // Seconds of idling before the charge.
    float _runDelay = 2;
    float _runStateDuration = 2;
    // Seconds between the end of the charge and the strike.
    float _attackDelay = 1;

    engine::Ptr<engine::Transform> _target;
    bool _playerCatch = false;
    // Makes OnCompletedAttack ignore a report that comes before the fight or after the player's
    // death.
    bool _start = false;
    engine::Ptr<Enemy> _enemy;
    // Outlives StopBehav, unlike _target, so the fight can resume.
    engine::Ptr<MainHero::PlayerHero> _hero;
    bool _charging = false;
    // Tells Cycle that the ability reported before Attack returned.
    bool _reportedDuringStrike = false;
    engine::RoutineHandle _cycle{};
};

}  // namespace Gorvane::Unit::Characters
