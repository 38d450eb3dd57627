#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace Gorvane::Unit::Characters::Spell {

// The pool of poison a landed throw leaves behind; its area scales it in and out.
class ToxicPuddle : public engine::Behaviour {
public:
    void ShowFX();
    void HideFX();

    template <class V>
    void Fields(V& v) {
        v("_fx", _fx);
    }

private:
    engine::Ptr<engine::ParticleSystem> _fx;
};

}  // namespace Gorvane::Unit::Characters::Spell
