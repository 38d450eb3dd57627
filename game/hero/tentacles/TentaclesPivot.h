#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Gorvane::Unit::MainHero::Tentacle {

// Pins its object to a point: after every frame's motion it stands where the target point is.
class TentaclesPivot final : public engine::Behaviour {
public:
    void LateUpdate() override;

    template <class V>
    void Fields(V& v) {
        v("_targetPoint", _targetPoint);
    }

private:
    engine::Ptr<engine::GameObject> _targetPoint;
};

}  // namespace Gorvane::Unit::MainHero::Tentacle
