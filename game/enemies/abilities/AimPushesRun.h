#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Gorvane::Unit::Characters::Spell {

// An aim marker on the floor that trails a target at a set speed. It lives in world space: it leaves
// its parent when created.
class AimPushesRun : public engine::Behaviour {
public:
    // Snaps onto the target and follows it from there.
    void SetTarget(engine::Ptr<engine::Transform> target);
    void StopFollow() { _follow = false; }
    bool IsFollowing() const { return _follow; }

    void Awake() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_followSpeed", _followSpeed);
    }

private:
    float _followSpeed = 0;  // units per second
    engine::Ptr<engine::Transform> _target;
    bool _follow = false;
};

}  // namespace Gorvane::Unit::Characters::Spell
