#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Gorvane::Unit::Characters::Spell {

class DamageArea;

// A missile an ability fires: from a spawn point to a target, calling back when it lands.
class AMissile : public engine::Behaviour {
public:
    virtual void Firing(engine::Ptr<engine::Transform> /*spawnPoint*/,
                        engine::Ptr<engine::Transform> /*targetPoint*/, std::function<void()> /*callback*/) {}
    virtual void SetHideTime(float /*time*/, engine::Ptr<DamageArea> /*area*/) {}

protected:
    AMissile() = default;
};

}  // namespace Gorvane::Unit::Characters::Spell
