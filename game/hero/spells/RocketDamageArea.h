#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class ParticleSystem;
class Routine;
}  // namespace engine
namespace Gorvane::Unit::Characters {
class Enemy;
}  // namespace Gorvane::Unit::Characters

namespace Gorvane::Unit::MainHero {

class RocketMissle;

// A rocket's explosion: a trigger volume that grows on the ground where the rocket landed, gathers
// the enemies inside and hands them to its rocket, then shrinks back into the rocket.
class RocketDamageArea final : public engine::Behaviour {
public:
    static constexpr float kGrowTime = 0.05f;
    static constexpr float kLingerTime = 0.5f;

    void Init(engine::Ptr<RocketMissle> missle) { _missle = missle; }
    void Launch(float radius);
    // Back inside its rocket at no size, with nothing gathered; a growth or linger under way ends.
    void ResetArea();

    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    const std::vector<engine::Ptr<Characters::Enemy>>& Enemies() const { return _enemies; }

    template <class V>
    void Fields(V& v) {
        v("_explosionFx", _explosionFx);
    }

private:
    engine::Routine Linger();

    engine::Ptr<engine::ParticleSystem> _explosionFx;
    engine::Ptr<RocketMissle> _missle;
    std::vector<engine::Ptr<Characters::Enemy>> _enemies;
};

}  // namespace Gorvane::Unit::MainHero
