#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Routine;
class Transform;
}  // namespace engine

namespace Gorvane::Unit::Characters::Spell {

// A web blob: thrown at a spot, it lies there as a sticky puddle for its life and hurts the hero on
// every touch, then goes home hidden until it is thrown again.
class SpiderMissle : public engine::Behaviour {
public:
    static constexpr float kPuddleScale = 2;
    static constexpr float kPuddleTime = 0.15f;
    static constexpr float kPuddleDelay = 0.475f;
    static constexpr float kJumpPower = 3;
    static constexpr float kJumpTime = 0.5f;
    static constexpr float kBurstJumpPower = 5;
    static constexpr float kBurstJumpTime = 0.65f;

    void Init(engine::Ptr<engine::Transform> parent) { _parent = parent; }
    // Thrown from where it is to the target's position; it hurts from the start.
    void SetTargte(const engine::Ptr<engine::Transform>& target, float damage);
    // Burst out of a bomb to a point in the bomb's space; harmless until it lands.
    void SetTargte(const engine::Vector3& target, float damage);
    void SetLifeTime(float lifeTime) { _lifeTime = lifeTime; }

    bool OnScene() const { return _onScene; }
    bool Ignore() const { return _ignore; }
    float Damage() const { return _damage; }

    void Awake() override;
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    template <class V>
    void Fields(V& v) {
        v("_lifeTime", _lifeTime);
        v("_puddle", _puddle);
        v("_fx", _fx);
    }

private:
    void Launch(float damage, bool ignore);
    void PlayFx(bool on);
    void StartLife();
    engine::Routine Life();

    float _lifeTime = 3;
    bool _onScene = false;
    engine::Ptr<engine::Transform> _parent;
    bool _ignore = false;
    float _damage = 0;
    engine::Ptr<engine::GameObject> _puddle;
    std::vector<engine::Ptr<engine::ParticleSystem>> _fx;
    engine::Vector3 _scale{1, 1, 1};  // its size when thrown
};

}  // namespace Gorvane::Unit::Characters::Spell
