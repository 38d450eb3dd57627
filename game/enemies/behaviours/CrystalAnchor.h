#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Gorvane::Unit::Characters {

class Crystal;

// The spinning carrier of one crystal volley: it holds the volley's targets, far out on a ring, and
// carries the bullets that fly to them, so the ring widens in a spiral. It goes once every bullet it
// carried is back with its crystal, which keeps it for a later volley.
class CrystalAnchor : public engine::Behaviour {
public:
    // The crystal that takes it back; without one it goes for good.
    void Init(engine::Ptr<Crystal> crystal) { _crystal = crystal; }
    static constexpr float kTargetDistance = 200;
    static constexpr float kTargetHeight = 0.25f;
    static constexpr float kTurnTimeAtForceOne = 10;

    // A target at `index` steps of `angleStep` degrees round the up axis, far out on its ray; a target
    // kept from an earlier volley at that index is placed again.
    void CreateTarget(float angleStep, int index);
    void StartRotate();
    void Rotate(float force);
    // The point far ahead of a target along its forward axis.
    static engine::Vector3 GetPosition(const engine::Transform& target);

    // The carrier holds one more bullet in flight; when the last comes back the carrier goes.
    void AddBullet() { ++_bullets; }
    void ReleaseBullet();

    const std::vector<engine::Ptr<engine::Transform>>& Targets() const { return _targets; }
    float Force() const { return _force; }
    int BulletsInFlight() const { return _bullets; }

    template <class V>
    void Fields(V& v) {
        v("_force", _force);
    }

private:
    float _force = 1;
    engine::Ptr<Crystal> _crystal;
    std::vector<engine::Ptr<engine::Transform>> _targets;
    int _bullets = 0;
};

}  // namespace Gorvane::Unit::Characters
