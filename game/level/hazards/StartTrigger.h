/*
 * Links a trigger volume to the controller it starts; the link comes from stored data through
 * Fields or from Init, which overwrites it.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace Gorvane::Level::Obstacles {

// Enough for the Ptr held here; the source file includes the full type to call it.
class ObstacleAnimateController;

// Starts an obstacle's animation when the hero walks into it.
class StartTrigger : public engine::Behaviour {
public:
    void Init(const engine::Ptr<ObstacleAnimateController>& controller) { _controller = controller; }
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    const engine::Ptr<ObstacleAnimateController>& Controller() const { return _controller; }

    template <class V>
    void Fields(V& v) {
        v("_controller", _controller);
    }

private:
    engine::Ptr<ObstacleAnimateController> _controller;
};

}  // namespace Gorvane::Level::Obstacles
