#pragma once
#include "engine/core/Math.h"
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

// Runs after the hero in short pushes and strikes: a control cycle follows for a while, then strikes,
// then (with side steps on) turns aside every second strike. An ordinary enemy strikes once when the
// hero comes in range and stands; a boss keeps cycling.
class MeleeCombat : public AEnemyBehav {
public:
    static constexpr float kPushPeriod = 0.25f;
    static constexpr float kSideStepTime = 0.15f;

    // The side step after `lastStep` (0: none yet) for a draw of 0 or 1: never twice to one side.
    static float NextSideStep(float lastStep, float offset, int draw);

    void Init(engine::Ptr<Enemy> enemy) override;
    void StartBehav(engine::Ptr<MainHero::PlayerHero> hero) override;
    void PlayerCatch(bool playerCatch) override;
    void StartFollow() override;
    void StopFollow() override;
    void OnDeath() override;

    bool Started() const { return _start; }
    bool IsCaught() const { return _playerCatch; }
    bool IsFighting() const { return _cycle.IsRunning(); }
    int StrikeCount() const { return _test; }
    float LastSideStep() const { return _tempOffset; }
    bool RotationSuspended() const { return _ignoreRotate; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_boss", _boss);
        v("_noAutoAttack", _noAutoAttack);
        v("_rigidbody", _rigidbody);
        v("_moveSpeed", _moveSpeed);
        v("_attackTrigger", _attackTrigger);
        v("_escapetrigger", _escapetrigger);
        v("_moveDuration", _moveDuration);
        v("_delayAfterAttack", _delayAfterAttack);
        v("_useOffset", _useOffset);
        v("_offset", _offset);
        v("_useDelayOnPlayerEscape", _useDelayOnPlayerEscape);
        v("_delayOnPlayerEscape", _delayOnPlayerEscape);
    }

private:
    engine::Routine Follow();
    // The control cycle, the strike and the side step, over and over.
    engine::Routine Fight();
    engine::Routine FollowAfterEscape();
    void StartFollowLoop();
    // One fight loop at a time: another start while it runs changes nothing.
    void StartControlCycle();
    void StopAll();
    void Stand();
    void Strike();
    void StopBehav();
    void RestartBehav();
    engine::Transform& Body() const;

    bool _boss = false;
    bool _noAutoAttack = false;
    engine::Ptr<engine::Rigidbody> _rigidbody;
    float _moveSpeed = 1;
    engine::Ptr<RangedAttackTrigger> _attackTrigger;
    engine::Ptr<RangedEscapeTrigger> _escapetrigger;
    float _moveDuration = 1;
    float _delayAfterAttack = 1;
    bool _useOffset = false;
    float _offset = 0;  // degrees of yaw
    float _tempOffset = 0;
    bool _useDelayOnPlayerEscape = false;
    float _delayOnPlayerEscape = 1;

    engine::Ptr<engine::Transform> _target;
    bool _playerCatch = false;
    bool _activate = false;
    bool _start = false;
    bool _ignoreRotate = false;
    int _test = 0;
    engine::Vector3 _currentRotate{0, 0, 0};
    engine::Ptr<Enemy> _enemy;
    engine::Ptr<MainHero::PlayerHero> _hero;
    bool _attack = false;

    engine::RoutineHandle _cycle{};
    engine::RoutineHandle _follow{};
    engine::RoutineHandle _escape{};
};

}  // namespace Gorvane::Unit::Characters
