#include "game/hero/spells/SpellsTypes.h"

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/hero/spells/AdditionalSpellManager.h"

namespace Gorvane {

void RegisterSpellsTypes() {
    using namespace Unit::MainHero;
    engine::RegisterComponent<AdditionalSpellManager>("Gorvane::Unit::MainHero::AdditionalSpellManager");
}

}  // namespace Gorvane
