#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"
#include "engine/physics/LayerMask.h"
#include "game/enemies/behaviours/AEnemyBehav.h"

namespace engine {
class Rigidbody;
class Routine;
class Transform;
struct Collision;
}  // namespace engine

namespace Gorvane::Unit::Characters {

class RangedAttackTrigger;
class RangedEscapeTrigger;

// Launches itself forward after a delay, its model spinning, and ricochets off the level's obstacle
// layers for the rest of its life; the hero touching its attack sphere is hurt on every touch.
class LeaperCombat : public AEnemyBehav {
public:
    // The travel velocity after a bounce off a surface of normal n, in the ground plane (v.y kept).
    static engine::Vector3 Reflect(const engine::Vector3& v, const engine::Vector3& n);

    void Init(engine::Ptr<Enemy> enemy) override;
    void StartBehav(engine::Ptr<MainHero::PlayerHero> hero) override;
    // The hero touched the attack sphere.
    void StopFollow() override;

    const engine::Vector3& Velocity() const { return _velocity; }
    bool Launched() const { return _launched; }
    int Bounces() const { return _bounces; }

    void OnCollisionEnter(const engine::Collision& collision) override { Bounce(collision); }
    void OnCollisionStay(const engine::Collision& collision) override { Bounce(collision); }

    template <class V>
    void Fields(V& v) {
        v("_model", _model);
        v("_rigidbody", _rigidbody);
        v("_attackTrigger", _attackTrigger);
        v("_launchTrigger", _launchTrigger);
        v("_obstaclesMask", _obstaclesMask);
        v("_rayPoint", _rayPoint);
        v("_lineLenght", _lineLenght);
        v("_stoppedDistance", _stoppedDistance);
        v("_speed", _speed);
        v("_startDelay", _startDelay);
        v("_damage", _damage);
        v("_ignoreCollisionTime", _ignoreCollisionTime);
    }

private:
    engine::Routine Launch();
    engine::Routine IgnoreCollision();
    void Bounce(const engine::Collision& collision);

    engine::Ptr<engine::Transform> _model;
    engine::Ptr<engine::Rigidbody> _rigidbody;
    engine::Ptr<RangedAttackTrigger> _attackTrigger;
    engine::Ptr<RangedEscapeTrigger> _launchTrigger;
    // Set in the editor; the flight does not read them.
    engine::LayerMask _obstaclesMask;
    engine::Ptr<engine::Transform> _rayPoint;
    float _lineLenght = 0;
    float _stoppedDistance = 0;
    float _speed = 1;
    float _startDelay = 0;
    float _damage = 0;
    float _ignoreCollisionTime = 0.1f;

    bool _ignoreCollision = false;
    engine::Vector3 _velocity{0, 0, 0};
    engine::Ptr<MainHero::PlayerHero> _hero;
    bool _launched = false;
    int _bounces = 0;
    engine::RoutineHandle _launch{};
};

}  // namespace Gorvane::Unit::Characters
