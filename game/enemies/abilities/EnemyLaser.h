#pragma once
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "game/enemies/abilities/ASpell.h"

namespace engine {
class LineRenderer;
class Routine;
class Transform;
}  // namespace engine

namespace Gorvane::Unit::Characters {
class OtherCharacter;
}  // namespace Gorvane::Unit::Characters

namespace Gorvane::Unit::Characters::Spell {

// A ray-cast beam from a muzzle: every physics step it finds what stops it, and while switched on
// it hurts the hero it meets once per recharge and kills every eatable person standing in it.
class EnemyLaser : public ASpell {
public:
    // Hits a beam sees per step, nearest first; more than any room holds along one line.
    static constexpr std::size_t kMaxBeamHits = 32;

    void Init(engine::Ptr<Enemy> enemy) override;
    void Activate() override { _isActivate = true; }
    void Diactivate() override { _isActivate = false; }

    bool IsActive() const { return _isActivate; }
    bool Recharging() const { return _isDamage; }
    // Where the beam stopped at the last step.
    const engine::Vector3& BeamEnd() const { return _end; }

    void FixedUpdate() override;
    // The recharge stops with the object: it starts ready again.
    void OnDisable() override { _isDamage = false; }

    template <class V>
    void Fields(V& v) {
        v("laserDirectionTransform", laserDirectionTransform);
        v("laserLineRenderer", laserLineRenderer);
        v("laserObstaclesMask", laserObstaclesMask);
        v("maxLaserDist", maxLaserDist);
        v("_damage", _damage);
        v("_rechargeTime", _rechargeTime);
    }

private:
    engine::Vector3 Trace();
    // Every eatable person along the beam up to `length` dies, each once.
    void Strike(const engine::Vector3& origin, const engine::Vector3& direction, float length);
    engine::Routine Recharge();

    engine::Ptr<engine::Transform> laserDirectionTransform;
    engine::Ptr<engine::LineRenderer> laserLineRenderer;
    engine::LayerMask laserObstaclesMask;
    float maxLaserDist = 20;
    float _damage = 0;
    float _rechargeTime = 1;
    bool _isActivate = false;
    bool _isDamage = false;
    engine::Vector3 _end{0, 0, 0};
    // People the beam has killed already: a body stays in the beam and must not die again.
    std::vector<engine::Ptr<OtherCharacter>> _struck;
    // The beam's hits of this step, filled in place every step while it is on.
    std::array<engine::RaycastHit, kMaxBeamHits> _hits{};
};

}  // namespace Gorvane::Unit::Characters::Spell
