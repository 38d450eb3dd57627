#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

// Plays a hit effect when its trigger touches the floor or a level obstacle.
class HitCollision : public engine::Behaviour {
public:
    static constexpr int kFloorLayer = 3;
    static constexpr int kObstacleLayer = 6;

    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    template <class V>
    void Fields(V& v) {
        v("_fx", _fx);
    }

private:
    engine::Ptr<engine::ParticleSystem> _fx;
};
