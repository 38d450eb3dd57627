#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace Gorvane::Level {

class DoorChecker;
class LevelZone;

// A door of a zone: sunk in the floor while open, it starts the zone's fight when the hero walks in
// and rises to shut the room until the zone's last wave is done.
class LevelZoneDoor : public engine::Behaviour {
public:
    static constexpr float kOpenDuration = 0.25f;

    void OpenDoor();
    void CloseDoor();
    // The zone is done: the door opens for good and starts no more fights.
    void ZoneCompleted();
    void Init(engine::Ptr<LevelZone> zone) { _levelZone = zone; }

    const engine::Ptr<Level::DoorChecker>& DoorChecker() const { return _checker; }
    const engine::Ptr<engine::GameObject>& DoorModel() const { return _doorModel; }
    bool IsClosed() const { return _isClosed; }
    bool ZoneIsCompleted() const { return _zoneIsCompleted; }
    float LocalYStart() const { return _localYStart; }
    float LocalYEnd() const { return _localYEnd; }

    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    template <class V>
    void Fields(V& v) {
        v("_doorModel", _doorModel);
        v("_localYStart", _localYStart);
        v("_localYEnd", _localYEnd);
        v("_closedDuration", _closedDuration);
        v("_closeCurve", _closeCurve);
        v("_checker", _checker);
    }

private:
    engine::Ptr<engine::GameObject> _doorModel;
    float _localYStart = -7.25f;
    float _localYEnd = 0;
    float _closedDuration = 0.35f;
    engine::AnimationCurve _closeCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Ptr<Level::DoorChecker> _checker;
    engine::Ptr<LevelZone> _levelZone;
    bool _isClosed = false;
    bool _zoneIsCompleted = false;
};

}  // namespace Gorvane::Level
