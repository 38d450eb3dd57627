#pragma once
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "game/level/hazards/ActivateAnimationType.h"

namespace engine {
class GameObject;
class Routine;
class Tween;
}  // namespace engine

namespace Gorvane::Level::Obstacles {

class ADamageObstacle;
class StartTrigger;

// Moves an obstacle, or its parts one after another, back and forth between two offsets for as long
// as the level lives, and may switch the obstacle on for the way out and off for the way back. All
// its moves step in the fixed physics step.
class ObstacleAnimateController : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    // onComplete: the controller switches its obstacle on and off with the motion.
    void Init(const engine::Ptr<ADamageObstacle>& obstacle, bool onComplete);
    // Starts the motion; only the first call after Init counts.
    void StartAnimate();
    void ToEnd();
    void ToStart();

    bool IsInitialised() const { return _initialised; }
    bool IsStarted() const { return _started; }
    ActivateAnimationType CurrentActivateType() const { return _currentActivateType; }
    const engine::Ptr<ADamageObstacle>& Obstacle() const { return _obstacle; }
    const std::vector<engine::Vector3>& StartPartsPositions() const { return _startPartsPositions; }

    template <class V>
    void Fields(V& v) {
        v("_currentActivateType", _currentActivateType);
        v("_trigger", _trigger);
        v("_startPosition", _startPosition);
        v("_endPosition", _endPosition);
        v("_animateParts", _animateParts);
        v("_movableObject", _movableObject);
        v("_parts", _parts);
        v("_partsDelay", _partsDelay);
        v("_useDifferentValues", _useDifferentValues);
        v("_animationDuration", _animationDuration);
        v("_animationEaseInOut", _animationEaseInOut);
        v("_animationInDuration", _animationInDuration);
        v("_animationOutDuration", _animationOutDuration);
        v("_animationEaseIn", _animationEaseIn);
        v("_animationEaseOut", _animationEaseOut);
        v("_useOnCompleteDelay", _useOnCompleteDelay);
        v("_onCompletedDelay", _onCompletedDelay);
        v("_onHideDelay", _onHideDelay);
        v("_customStart", _customStart);
        v("_startDelay", _startDelay);
        v("_obstacle", _obstacle);
    }

private:
    engine::Routine DelayedStart();
    void MoveObject(bool toEnd);
    void MoveParts(bool toEnd);
    // A move of `part` toward the end or the start offset, with that half's duration, delay and ease.
    engine::Tween Move(engine::GameObject& part, const engine::Vector3& from, bool toEnd, float extraDelay);
    void Show();
    void Hide();

    ActivateAnimationType _currentActivateType = ActivateAnimationType::OnLevelLoaded;
    engine::Ptr<StartTrigger> _trigger;
    engine::Vector3 _startPosition{0, 0, 0};
    engine::Vector3 _endPosition{0, 0, 0};
    bool _animateParts = false;
    engine::Ptr<engine::GameObject> _movableObject;
    std::vector<engine::Ptr<engine::GameObject>> _parts;
    float _partsDelay = 0.1f;
    bool _useDifferentValues = false;
    float _animationDuration = 1;
    engine::AnimationCurve _animationEaseInOut;
    float _animationInDuration = 1;
    float _animationOutDuration = 1;
    engine::AnimationCurve _animationEaseIn;
    engine::AnimationCurve _animationEaseOut;
    bool _useOnCompleteDelay = false;
    float _onCompletedDelay = 0;
    float _onHideDelay = 0;
    bool _customStart = false;
    float _startDelay = 0;
    engine::Ptr<ADamageObstacle> _obstacle;
    std::vector<engine::Vector3> _startPartsPositions;

    bool _initialised = false;
    bool _started = false;
};

}  // namespace Gorvane::Level::Obstacles
