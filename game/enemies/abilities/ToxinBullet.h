#pragma once
#include <vector>

#include "game/enemies/abilities/AMissile.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace Gorvane::Unit::Characters::Spell {

// A blob of poison lobbed in an arc at a damage area; it grows as it leaves, shrinks as it lands and
// then waits, hidden, under its spawn point for the next throw.
class ToxinBullet final : public AMissile {
public:
    static constexpr float kGrowTime = 0.25f;
    static constexpr float kJumpPower = 4;
    static constexpr float kJumpTime = 0.5f;
    static constexpr float kShrinkTime = 0.25f;

    void Firing(engine::Ptr<engine::Transform> spawnPoint, engine::Ptr<engine::Transform> targetPoint,
                std::function<void()> callback) override;

    template <class V>
    void Fields(V& v) {
        v("_fx", _fx);
        v("_trails", _trails);
    }

private:
    void Park(const engine::Ptr<engine::Transform>& spawnPoint);
    void SetTrails(bool on);

    engine::Ptr<engine::ParticleSystem> _fx;
    std::vector<engine::Ptr<engine::TrailRenderer>> _trails;
};

}  // namespace Gorvane::Unit::Characters::Spell
