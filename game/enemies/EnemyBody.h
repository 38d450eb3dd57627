#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/tween/Tween.h"

namespace engine {
class Routine;
}  // namespace engine
namespace Quarn::Animation {
class CoroutineAnimation;
}  // namespace Quarn::Animation
namespace Quarn::Events {
class LESAggregator;
}  // namespace Quarn::Events

namespace Gorvane::Unit::Characters {

// The visible body of an enemy. Spawn and death are raised on its local hub for the reactions set up
// on it; at death it leaves the enemy, so those reactions outlive it.
class EnemyBody : public engine::Behaviour {
public:
    static constexpr float kBounceStep = 0.125f;

    void Spawn();
    void Death();
    // A squash of the body's scale: 0.85, 1.25, then back, 0.125 s each.
    void Bounce();

    const engine::Ptr<Quarn::Events::LESAggregator>& LESAggregator() const { return aggregator; }
    const engine::Vector3& StartScale() const { return _startScale; }

    void Awake() override;

    template <class V>
    void Fields(V& v) {
        v("aggregator", aggregator);
        v("_useSubAnimation", _useSubAnimation);
        v("_startDelay", _startDelay);
        v("_animation", _animation);
    }

private:
    engine::Routine PlaySubAnimation();

    engine::Ptr<Quarn::Events::LESAggregator> aggregator;
    engine::Vector3 _startScale{1, 1, 1};
    bool _useSubAnimation = false;
    float _startDelay = 0;  // seconds
    engine::Ptr<Quarn::Animation::CoroutineAnimation> _animation;
    engine::Tween _bounce;
};

}  // namespace Gorvane::Unit::Characters
