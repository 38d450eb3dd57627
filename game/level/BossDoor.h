#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Collider;
class GameObject;
class NavMeshObstacle;
}  // namespace engine

namespace Gorvane::Level {

// The boss room's door: open until the hero walks in, then it shuts behind the hero; it opens again
// when the hero dies, so that the revived hero can walk back in.
class BossDoor : public engine::Behaviour {
public:
    static constexpr float kOpenDuration = 0.25f;

    void OpenDoor();
    void CloseDoor();

    bool IsClosed() const { return _isClosed; }

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    template <class V>
    void Fields(V& v) {
        v("_doorModel", _doorModel);
        v("_obstacle", _obstacle);
        v("_collider", _collider);
        v("_localYStart", _localYStart);
        v("_localYEnd", _localYEnd);
        v("_closedDuration", _closedDuration);
        v("_closeCurve", _closeCurve);
    }

private:
    engine::Ptr<engine::GameObject> _doorModel;
    engine::Ptr<engine::NavMeshObstacle> _obstacle;
    engine::Ptr<engine::Collider> _collider;
    float _localYStart = -7.25f;
    float _localYEnd = 0;
    float _closedDuration = 0.35f;
    engine::AnimationCurve _closeCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    bool _isClosed = false;
};

}  // namespace Gorvane::Level
