#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
class Routine;
class TrailRenderer;
class Transform;
}  // namespace engine

namespace Gorvane::Unit::MainHero::Tentacle {

class TentaclesManager;

// A tentacle's pooled shot: it rides on the tentacle's spawn point for a moment, flies at its target,
// hurts the first living enemy it touches and goes back to the manager's pool, or comes back by
// itself 1.5 s after its launch. Its look grows from nothing once it flies; its trigger keeps its
// size throughout, so an enemy close by is hit before the look has grown.
class TentaclesBullet final : public engine::Behaviour {
public:
    static constexpr float kRideTime = 0.2f;
    static constexpr float kGrowDelay = 0.115f;
    static constexpr float kGrowTime = 0.01f;
    static constexpr float kLifeTime = 1.5f;

    void Init(engine::Ptr<TentaclesManager> manager) { _manager = manager; }
    void SetDamageValue(float damage) { _damage = damage; }
    // The shot order: launched at `aim` once its ride ends.
    void SetTarget(engine::Ptr<engine::Transform> aim);
    // Stops its effects and goes back to the pool at once.
    void HardReturn();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    bool OnScene() const { return _onScene; }
    void SetOnScene(bool onScene) { _onScene = onScene; }
    bool IsIgnored() const { return _ignore; }
    float Damage() const { return _damage; }
    const engine::Ptr<engine::Transform>& Target() const { return _target; }
    float Speed() const { return _speed; }

    template <class V>
    void Fields(V& v) {
        v("_rigidbody", _rigidbody);
        v("_fx", _fx);
        v("_trails", _trails);
        v("_speed", _speed);
        v("_view", _view);
    }

private:
    engine::Routine Launch();
    engine::Routine ReturnLater();
    void StopEffects();
    void Complete();
    // What grows: the look when there is one, else the shot itself.
    engine::Transform& Look() const;

    engine::Ptr<engine::Rigidbody> _rigidbody;
    std::vector<engine::Ptr<engine::ParticleSystem>> _fx;
    std::vector<engine::Ptr<engine::TrailRenderer>> _trails;
    float _speed = 70;
    engine::Ptr<engine::Transform> _view;
    engine::Ptr<TentaclesManager> _manager;
    engine::Ptr<engine::Transform> _target;
    bool _ignore = false;
    bool _riding = false;
    bool _onScene = false;
    float _damage = 0;
};

}  // namespace Gorvane::Unit::MainHero::Tentacle
