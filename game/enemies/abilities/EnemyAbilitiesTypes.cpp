#include "game/enemies/abilities/EnemyAbilitiesTypes.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/enemies/abilities/AimPushesRun.h"
#include "game/enemies/abilities/BossSpiderWeb.h"
#include "game/enemies/abilities/BreakingFloorBoss.h"

namespace Gorvane {

void RegisterEnemyAbilitiesTypes() {
    using namespace Unit::Characters::Spell;
    engine::RegisterComponent<BossSpiderWeb>("Gorvane::Unit::Characters::Spell::BossSpiderWeb");
    engine::RegisterComponent<BreakingFloorBoss>("Gorvane::Unit::Characters::Spell::BreakingFloorBoss");
    engine::RegisterComponent<AimPushesRun>("Gorvane::Unit::Characters::Spell::AimPushesRun");
}

}  // namespace Gorvane
