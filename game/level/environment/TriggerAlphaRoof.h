#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "game/level/environment/TriggerType.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace Gorvane::Level::Environment {

class AlphaRoof;

// One of an alpha roof's triggers: the hero crossing it hides or shows the roof.
class TriggerAlphaRoof : public engine::Behaviour {
public:
    // Remembers the roof and hides the editor's marker cube.
    void Init(engine::Ptr<AlphaRoof> roof);

    TriggerType Type() const { return _triggerType; }

    // The hero crossing in switches the roof; anything else, and leaving, does nothing.
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    template <class V>
    void Fields(V& v) {
        v("_triggerType", _triggerType);
        v("_helpfulCube", _helpfulCube);
        v("_alphaRoof", _alphaRoof);
    }

private:
    TriggerType _triggerType = TriggerType::Enter;
    engine::Ptr<engine::GameObject> _helpfulCube;
    engine::Ptr<AlphaRoof> _alphaRoof;
};

}  // namespace Gorvane::Level::Environment
