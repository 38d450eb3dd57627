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

// Keeps its distance: follows the hero in pushes until the hero is in its attack sphere, fires its
// ability there, and backs away while the hero is inside its escape sphere. With a constant shot
// the ability fires once at the start and range only stops and starts the movement.
class RangedCombat : public AEnemyBehav {
public:
    static constexpr float kPushPeriod = 0.25f;

    void Init(engine::Ptr<Enemy> enemy) override;
    void StartBehav(engine::Ptr<MainHero::PlayerHero> hero) override;
    void PlayerCatch(bool playerCatch) override;
    void StartFollow() override;
    void StopFollow() override;
    // Scales the two spheres to their radii (a set-up step).
    void SetRadius();

    bool Started() const { return _start; }
    bool IsFollowing() const { return _follow.IsRunning(); }
    bool IsEscaping() const { return _activate; }
    bool InAttackRange() const { return _inRange; }

    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_rigidbody", _rigidbody);
        v("_pursuitSpeed", _pursuitSpeed);
        v("_escapeSpeed", _escapeSpeed);
        v("escapeTrigger", escapeTrigger);
        v("attackTrigger", attackTrigger);
        v("_constantShot", _constantShot);
        v("_radiusEscapeTrigger", _radiusEscapeTrigger);
        v("_radiusAttackTrigger", _radiusAttackTrigger);
    }

private:
    engine::Routine Follow();
    engine::Routine Escape();
    void StartFollowLoop();
    void StopAll();
    void Stand();
    void SetRun(bool run);
    engine::Transform& Body() const;

    engine::Ptr<engine::Rigidbody> _rigidbody;
    float _pursuitSpeed = 1;
    float _escapeSpeed = 1;
    engine::Ptr<RangedEscapeTrigger> escapeTrigger;
    engine::Ptr<RangedAttackTrigger> attackTrigger;
    bool _constantShot = false;
    float _radiusEscapeTrigger = 5;
    float _radiusAttackTrigger = 5;

    engine::Ptr<engine::Transform> _target;
    bool _playerCatch = false;
    bool _activate = false;
    bool _start = false;
    // The hero is inside the attack sphere: an escape that ends then leaves the enemy standing.
    bool _inRange = false;
    engine::RoutineHandle _follow{};
    engine::RoutineHandle _escape{};
};

}  // namespace Gorvane::Unit::Characters
