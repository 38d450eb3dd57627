#pragma once
#include "game/enemies/abilities/ASpell.h"

namespace Gorvane::Unit::Characters::Spell {

// An ability slot that does nothing: the boss it sits on fights without an ability effect.
class BreakingFloorBoss final : public ASpell {
public:
    template <class V>
    void Fields(V& /*v*/) {}
};

}  // namespace Gorvane::Unit::Characters::Spell
