#pragma once
#include "foundation/EComponent.h"

namespace Gorvane::Unit {

// The common base of the hero and the enemies: an observable scene component. Code that must treat
// any unit alike (the hero's target search, badges over units) holds an AUnit.
class AUnit : public EComponent {
protected:
    AUnit() = default;
};

}  // namespace Gorvane::Unit
