#include "game/enemies/behaviours/EnemyBehavioursTypes.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/enemies/behaviours/AdvancedMeleeCombat.h"
#include "game/enemies/behaviours/MeleeCombat.h"
#include "game/enemies/behaviours/RangedAttackTrigger.h"
#include "game/enemies/behaviours/RangedEscapeTrigger.h"

namespace Gorvane {

void RegisterEnemyBehavioursTypes() {
    using namespace Unit::Characters;
    engine::RegisterComponent<RangedAttackTrigger>("Gorvane::Unit::Characters::RangedAttackTrigger");
    engine::RegisterComponent<RangedEscapeTrigger>("Gorvane::Unit::Characters::RangedEscapeTrigger");
    engine::RegisterComponent<MeleeCombat>("Gorvane::Unit::Characters::MeleeCombat");
    engine::RegisterComponent<AdvancedMeleeCombat>("Gorvane::Unit::Characters::AdvancedMeleeCombat");
}

}  // namespace Gorvane
