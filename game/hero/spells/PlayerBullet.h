#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Collider;
class Rigidbody;
class Routine;
class Transform;
}  // namespace engine

namespace Gorvane::Unit::MainHero {

class GrubnikLaser;

// A laser bullet: it grows at its spawn point, then flies straight (the eye laser) or homes on a
// target (the test spell) until an enemy, scenery or its life time ends it.
class PlayerBullet final : public engine::Behaviour {
public:
    static constexpr float kGrowStep = 0.1f;
    static constexpr float kIgnoreTime = 0.2f;
    static constexpr float kHomingSpeed = 50;

    void Init(engine::Ptr<GrubnikLaser> spell) { _grubnikLaser = spell; }
    void SetDamageValue(float damage) { _damage = damage; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetLifeTime(float lifeTime);
    // The eye laser's launch: grow at the spawn point, then fly along its forward axis.
    void Activate();
    // The test spell's launch: home on `target`.
    void SetTarget(engine::Ptr<engine::Transform> target);
    void OnCompleted();
    void HardReturn();

    bool OnScene() const { return _onScene; }
    void SetOnScene(bool onScene) { _onScene = onScene; }
    bool IsLive() const { return _active; }
    bool Ignores() const { return _ignore; }
    float Damage() const { return _damage; }

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    template <class V>
    void Fields(V& v) {
        v("_rigidbody", _rigidbody);
        v("_speed", _speed);
        v("_active", _active);
        v("_ignore", _ignore);
        v("_damage", _damage);
        v("_lifeTime", _lifeTime);
        v("_useHardReset", _useHardReset);
    }

private:
    engine::Routine Launch();
    engine::Routine LifeTime();
    engine::Routine Unparent();
    void Return();

    engine::Ptr<engine::Rigidbody> _rigidbody;
    float _speed = 15;
    engine::Ptr<engine::Transform> _target;
    bool _active = true;
    // The template's live flag, given back at every launch.
    bool _startActive = true;
    bool _ignore = false;
    bool _startIgnore = false;
    bool _onScene = false;
    float _damage = 1;
    engine::Ptr<GrubnikLaser> _grubnikLaser;
    float _lifeTime = 3;
    bool _useHardReset = false;
};

}  // namespace Gorvane::Unit::MainHero
