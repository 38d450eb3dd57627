#pragma once
#include "engine/core/Ptr.h"
#include "engine/routine/Routine.h"

namespace engine {
class Behaviour;
class Transform;
}  // namespace engine

namespace Gorvane::Merge {

// The flight of a level pickup (a dropped item, a grid token) to its collect target: a short pause,
// then a rising speed towards a point above the target; the pickup switches itself off on arrival.
// Its owner starts it and steps it from its own Update.
class CollectFlight {
public:
    static constexpr float kStartDelay = 0.75f;
    static constexpr float kStartSpeed = 0.85f;
    static constexpr float kMaxSpeed = 2.0f;
    static constexpr float kSpeedStep = 0.1f;
    static constexpr float kSpeedStepSeconds = 0.2f;
    static constexpr float kUnitsPerSecond = 50.0f;
    static constexpr float kHoverHeight = 3.0f;
    static constexpr float kArrivalDistance = 3.75f;

    // Runs on `owner`, so it ends when the owner is switched off.
    void Start(engine::Behaviour& owner, engine::Ptr<engine::Transform> target);
    // One frame of the flight of `self` (the owner's transform).
    void Update(engine::Transform& self) const;

    bool collecting() const { return _collect; }
    float speed() const { return _additionlSpeed; }
    engine::Ptr<engine::Transform> target() const { return _target; }

private:
    engine::Routine SpeedUp();

    engine::Ptr<engine::Transform> _target;
    bool _collect = false;
    float _additionlSpeed = kStartSpeed;
};

}  // namespace Gorvane::Merge
