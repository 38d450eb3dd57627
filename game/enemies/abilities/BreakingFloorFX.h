#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace Gorvane::Unit::Characters::Spell {

// The dust and the trail that run along the tip of a floor crack.
class BreakingFloorFX : public engine::Behaviour {
public:
    void Show();
    void Hide();

    template <class V>
    void Fields(V& v) {
        v("_fx", _fx);
        v("_trail", _trail);
    }

private:
    engine::Ptr<engine::ParticleSystem> _fx;
    engine::Ptr<engine::TrailRenderer> _trail;
};

}  // namespace Gorvane::Unit::Characters::Spell
