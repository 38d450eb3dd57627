#include "game/enemies/abilities/EnemyAbilitiesTypes.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/enemies/abilities/AimPushesRun.h"
#include "game/enemies/abilities/BossSpiderWeb.h"
#include "game/enemies/abilities/BreakingFloor.h"
#include "game/enemies/abilities/BreakingFloorAttackPoint.h"
#include "game/enemies/abilities/BreakingFloorBoss.h"
#include "game/enemies/abilities/BreakingFloorFX.h"
#include "game/enemies/abilities/DamageTrigger.h"
#include "game/enemies/abilities/EnemyFire.h"
#include "game/enemies/abilities/EnemyLaser.h"
#include "game/enemies/abilities/FireTrigger.h"
#include "game/enemies/abilities/LaserGun.h"
#include "game/enemies/abilities/LaserMissle.h"

namespace Gorvane {

void RegisterEnemyAbilitiesTypes() {
    using namespace Unit::Characters::Spell;
    engine::RegisterComponent<BossSpiderWeb>("Gorvane::Unit::Characters::Spell::BossSpiderWeb");
    engine::RegisterComponent<BreakingFloorBoss>("Gorvane::Unit::Characters::Spell::BreakingFloorBoss");
    engine::RegisterComponent<AimPushesRun>("Gorvane::Unit::Characters::Spell::AimPushesRun");
    engine::RegisterComponent<BreakingFloor>("Gorvane::Unit::Characters::Spell::BreakingFloor");
    engine::RegisterComponent<BreakingFloorAttackPoint>(
        "Gorvane::Unit::Characters::Spell::BreakingFloorAttackPoint");
    engine::RegisterComponent<DamageTrigger>("Gorvane::Unit::Characters::Spell::DamageTrigger");
    engine::RegisterComponent<BreakingFloorFX>("Gorvane::Unit::Characters::Spell::BreakingFloorFX");
    engine::RegisterComponent<EnemyFire>("Gorvane::Unit::Characters::Spell::EnemyFire");
    engine::RegisterComponent<FireTrigger>("Gorvane::Unit::Characters::Spell::FireTrigger");
    engine::RegisterComponent<EnemyLaser>("Gorvane::Unit::Characters::Spell::EnemyLaser");
    engine::RegisterComponent<LaserGun>("Gorvane::Unit::Characters::Spell::LaserGun");
    engine::RegisterComponent<LaserMissle>("Gorvane::Unit::Characters::Spell::LaserMissle");
}

}  // namespace Gorvane
