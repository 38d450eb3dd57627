#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Gorvane::Unit::Characters::Spell {

// Spins a model about its own up axis while a charge runs.
class Rotater : public engine::Behaviour {
public:
    static constexpr float kTurnTime = 0.25f;  // one full turn, and the way back to rest

    void Activate();
    // Back to rest in a quarter second.
    void Stop();
    // Leaves the model where it is.
    void HardStop();

    template <class V>
    void Fields(V& v) {
        v("_model", _model);
    }

private:
    engine::Ptr<engine::Transform> _model;
};

}  // namespace Gorvane::Unit::Characters::Spell
