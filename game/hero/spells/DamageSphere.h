#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class Collider;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace Gorvane::Unit::MainHero {

class FlyingHands;
struct SpellSettings;

// One sphere of the flying hands' ring: it flies out to its place on the ring, back in, and hurts
// each enemy it touches once per touch.
class DamageSphere final : public engine::Behaviour {
public:
    void Init(engine::Ptr<FlyingHands> hands, const SpellSettings& settings);
    void SetDamageValue(float damage) { _damage = damage; }
    void Show();
    void FakeShow();
    void Hide();
    // Stops a fly-out or fly-back where it is, without its report.
    void StopFlight();

    const engine::Vector3& Offset() const { return _offset; }
    float Damage() const { return _damage; }

    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    template <class V>
    void Fields(V& v) {
        v("_fx", _fx);
        v("_trails", _trails);
    }

private:
    void SetTrails(bool on);

    engine::Ptr<engine::ParticleSystem> _fx;
    std::vector<engine::Ptr<engine::TrailRenderer>> _trails;
    engine::Ptr<FlyingHands> _flyingHands;
    engine::Vector3 _offset{0, 1, 0};
    float _inDuration = 0.3f;
    float _outDuration = 0.3f;
    float _damage = 5;
    engine::Vector3 _startPosition{0, 0, 0};
};

}  // namespace Gorvane::Unit::MainHero
