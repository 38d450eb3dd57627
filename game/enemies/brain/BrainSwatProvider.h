#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace Gorvane::Unit::Characters::Spell::Character {

class BrainSwat;

// Sits on the soldier's model and passes its attack clip's Punch on as a shot.
class BrainSwatProvider : public engine::Behaviour {
public:
    void Init(engine::Ptr<BrainSwat> brainSwat) { _brainSwat = brainSwat; }
    void Punch();

    const engine::Ptr<BrainSwat>& Soldier() const { return _brainSwat; }

    template <class V>
    void Fields(V& v) {
        v("_brainSwat", _brainSwat);
    }

private:
    engine::Ptr<BrainSwat> _brainSwat;
};

}  // namespace Gorvane::Unit::Characters::Spell::Character
