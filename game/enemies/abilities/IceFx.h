#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace Gorvane::Unit::Characters::Spell {

// The ice that bursts out of a struck area; it is switched off between strikes and reused.
class IceFx : public engine::Behaviour {
public:
    void SetLifeTime(float lifeTime);
    void Play();

    template <class V>
    void Fields(V& v) {
        v("particleSystems", particleSystems);
    }

private:
    std::vector<engine::Ptr<engine::ParticleSystem>> particleSystems;
};

}  // namespace Gorvane::Unit::Characters::Spell
