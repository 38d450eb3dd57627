#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class Routine;
class Transform;
}  // namespace engine
namespace Gorvane::Unit::Characters {
class Enemy;
}  // namespace Gorvane::Unit::Characters

namespace Gorvane::Unit::MainHero {

class SpiderSpell;

// A spider pet: it runs after its anchor on the hero's pack, runs at the enemy it is sent at, and
// bites the first enemy it touches, then shrinks, bursts and vanishes until its spell recharges it.
class SpiderPet final : public engine::Behaviour {
public:
    static constexpr float kReachDistance = 0.5f;
    static constexpr float kShrink = 0.25f;
    static constexpr float kShrinkTime = 0.1f;
    static constexpr float kBurstTime = 0.75f;

    void Init(engine::Ptr<SpiderSpell> spell, engine::Ptr<engine::Transform> anchor);
    void SetTarget(engine::Ptr<Characters::Enemy> enemy);
    // Out again and at rest: full size, not running, not bursting.
    void Recharge();
    void StopAttack() { _activate = false; }

    void FixedUpdate() override;
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    bool OnScene() const { return _onScene; }
    void SetOnScene(bool onScene) { _onScene = onScene; }
    bool IsRunning() const { return _activate; }
    bool IsBursting() const { return _end; }
    const engine::Ptr<Characters::Enemy>& Target() const { return _target; }
    const engine::Ptr<engine::Transform>& Anchor() const { return _anchor; }

    template <class V>
    void Fields(V& v) {
        v("_model", _model);
        v("_fx", _fx);
        v("_animator", _animator);
        v("_stoppedDistance", _stoppedDistance);
    }

private:
    engine::Routine Burst();
    void Step(const engine::Vector3& to, float speed);
    void SetRun(bool run);

    engine::Ptr<engine::GameObject> _model;
    engine::Ptr<engine::ParticleSystem> _fx;
    engine::Ptr<engine::Animator> _animator;
    float _stoppedDistance = 2.5f;
    engine::Ptr<SpiderSpell> _spiderSpell;
    engine::Ptr<engine::Transform> _anchor;
    bool _activate = false;
    float _damage = 0;
    bool _end = false;
    engine::Vector3 _modelScale{1, 1, 1};
    engine::Ptr<Characters::Enemy> _target;
    bool _onScene = true;
};

}  // namespace Gorvane::Unit::MainHero
