#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace Gorvane::Level {

class LevelManager;

// The exit lift: the hero steps on and rides up, and the level is won. It carries the hero once.
class ExitCondition : public engine::Behaviour {
public:
    void Init(engine::Ptr<LevelManager> manager) { _levelManager = manager; }

    const engine::Ptr<engine::GameObject>& LiftPlatform() const { return _liftPlatform; }
    float EndYValue() const { return _endYValue; }
    float MoveDuration() const { return _moveDuration; }
    bool Used() const { return _used; }

    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    template <class V>
    void Fields(V& v) {
        v("_liftPlatform", _liftPlatform);
        v("_endYValue", _endYValue);
        v("_moveDuration", _moveDuration);
        v("_easeMove", _easeMove);
    }

private:
    engine::Ptr<engine::GameObject> _liftPlatform;
    float _endYValue = 6;
    float _moveDuration = 1.5f;
    engine::AnimationCurve _easeMove = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Ptr<LevelManager> _levelManager;
    bool _used = false;
};

}  // namespace Gorvane::Level
