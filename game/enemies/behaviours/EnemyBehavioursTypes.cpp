/*
 * Tells the engine's component registry about the enemy behaviours, pairing each class with its
 * full name as text. The crystal and the hiding turret are registered together with the helper
 * components their fields and pools refer to.
 */
#include "game/enemies/behaviours/EnemyBehavioursTypes.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/abilities/LaserMissle.h"
#include "game/enemies/behaviours/AdvancedMeleeCombat.h"
#include "game/enemies/behaviours/Crystal.h"
#include "game/enemies/behaviours/CrystalAnchor.h"
#include "game/enemies/behaviours/CrystalBullet.h"
#include "game/enemies/behaviours/HidingEnemyCombat.h"
#include "game/enemies/behaviours/HidingEnemyPoint.h"
#include "game/enemies/behaviours/LeaperCombat.h"
#include "game/enemies/behaviours/MeleeCombat.h"
#include "game/enemies/behaviours/RangedAttackTrigger.h"
#include "game/enemies/behaviours/RangedCombat.h"
#include "game/enemies/behaviours/RangedEscapeTrigger.h"
#include "game/enemies/behaviours/SpawnerCombat.h"
#include "game/level/environment/DisableRenderOnStart.h"

namespace Gorvane {

// The using directive shortens only the template arguments; the names passed as text stay fully
// qualified.
void RegisterEnemyBehavioursTypes() {
    using namespace Unit::Characters;
    // The compiler does not compare the text with the class, so renaming or moving a class means
    // changing both halves of its line by hand.
    engine::RegisterComponent<RangedAttackTrigger>("Gorvane::Unit::Characters::RangedAttackTrigger");
    engine::RegisterComponent<RangedEscapeTrigger>("Gorvane::Unit::Characters::RangedEscapeTrigger");
    engine::RegisterComponent<MeleeCombat>("Gorvane::Unit::Characters::MeleeCombat");
    engine::RegisterComponent<AdvancedMeleeCombat>("Gorvane::Unit::Characters::AdvancedMeleeCombat");
    engine::RegisterComponent<RangedCombat>("Gorvane::Unit::Characters::RangedCombat");
    engine::RegisterComponent<LeaperCombat>("Gorvane::Unit::Characters::LeaperCombat");
    engine::RegisterComponent<SpawnerCombat>("Gorvane::Unit::Characters::SpawnerCombat");
    // HidingEnemyCombat keeps a list of HidingEnemyPoint components, so both types are registered.
    engine::RegisterComponent<HidingEnemyCombat>("Gorvane::Unit::Characters::HidingEnemyCombat");
    engine::RegisterComponent<HidingEnemyPoint>("Gorvane::Unit::Characters::HidingEnemyPoint");
    // Crystal has template fields for a CrystalAnchor and a CrystalBullet, so the three types
    // belong together here.
    engine::RegisterComponent<Crystal>("Gorvane::Unit::Characters::Crystal");
    engine::RegisterComponent<CrystalAnchor>("Gorvane::Unit::Characters::CrystalAnchor");
    engine::RegisterComponent<CrystalBullet>("Gorvane::Unit::Characters::CrystalBullet");
}

}  // namespace Gorvane
