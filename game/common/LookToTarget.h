#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Turns a model toward the unit it attacks and keeps it upright; turns it back when the attack stops.
// The turn aims at where the target stood when it began: a moving target is not followed.
class LookToTarget : public engine::Behaviour {
public:
    static constexpr float kTurnDuration = 0.35f;

    void Update() override;

    void SetTaeget(engine::Ptr<engine::Transform> target);
    void StopLook();

    const engine::Ptr<engine::GameObject>& ModelContainer() const { return _modelContainer; }
    bool IsLooking() const { return _look; }

    template <class V>
    void Fields(V& v) {
        v("_modelContainer", _modelContainer);
        v("_look", _look);
        v("_target", _target);
    }

private:
    engine::Ptr<engine::GameObject> _modelContainer;
    bool _look = false;
    engine::Ptr<engine::Transform> _target;
    engine::Tween _turn;
};
