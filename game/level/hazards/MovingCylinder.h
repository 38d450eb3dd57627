/*
 * Adds motion to a trap whose hits and pauses come wholly from ATrap. Start takes over a rail's
 * points and launches StartMoving, which calls Spin and SlideTo; from then on each slide starts
 * the next.
 */
#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "game/level/hazards/ATrap.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Gorvane::Level::Trap {

class RailTrap;

// A spinning trap that may also slide back and forth between two points, those of its last active
// rail or its own.
class MovingCylinder : public ATrap {
public:
    void Start() override;

    // After Start these are the points in use, which may be a rail's and not the ones set in the
    // fields.
    const engine::Ptr<engine::Transform>& StartPoint() const { return _startPoint; }
    const engine::Ptr<engine::Transform>& EndPoint() const { return _endPoint; }

    template <class V>
    void Fields(V& v) {
        ATrap::Fields(v);
        v("_isStatic", _isStatic);
        v("_rails", _rails);
        v("_movingObject", _movingObject);
        v("_rotateObject", _rotateObject);
        // Chooses the world axis of the spin: Z when true, otherwise Y.
        v("_rotateZ", _rotateZ);
        v("_inverseRotate", _inverseRotate);
        v("_inverseMove", _inverseMove);
        v("_startDelay", _startDelay);
        v("_moveDuration", _moveDuration);
        // Waited before each slide, the first included, where it adds to _startDelay.
        v("_dealyOnPoint", _dealyOnPoint);
        // The time of one full turn; at 0 or less the object does not spin.
        v("_rotateDuration", _rotateDuration);
        v("_startPoint", _startPoint);
        v("_endPoint", _endPoint);
    }

private:
    engine::Routine StartMoving();
    void Spin();
    // Goes to the start point when true and to the end point when false; a null target point ends
    // the sliding.
    void SlideTo(bool toStart);

    bool _isStatic = false;
    std::vector<engine::Ptr<RailTrap>> _rails;
    engine::Ptr<engine::GameObject> _movingObject;
    engine::Ptr<engine::GameObject> _rotateObject;
    bool _rotateZ = false;
    bool _inverseRotate = false;
    bool _inverseMove = false;
    float _startDelay = 0;
    float _moveDuration = 2;
    float _dealyOnPoint = 0.5f;
    float _rotateDuration = 1;
    engine::Ptr<engine::Transform> _startPoint;
    engine::Ptr<engine::Transform> _endPoint;
};

}  // namespace Gorvane::Level::Trap
