#include "game/hero/HeroTypes.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/hero/AUnit.h"
#include "game/hero/BodyPartAnchor.h"
#include "game/hero/DamageText.h"
#include "game/hero/DamageTextManager.h"
#include "game/hero/PathFinder.h"
#include "game/hero/UnitHealth.h"
#include "game/hero/UnitIndex.h"

namespace Gorvane {

void RegisterHeroTypes() {
    using namespace Unit;
    engine::RegisterComponent<UnitHealth>("Gorvane::Unit::UnitHealth");
    engine::RegisterComponent<DamageText>("Gorvane::Unit::DamageText");
    engine::RegisterComponent<DamageTextManager>("Gorvane::Unit::DamageTextManager");
    engine::RegisterComponent<UnitIndex>("Gorvane::Unit::UnitIndex");
    engine::RegisterComponent<PathFinder>("Gorvane::Unit::PathFinder");
    engine::RegisterComponent<BodyPartAnchor>("Gorvane::Unit::BodyPartAnchor");
}

}  // namespace Gorvane
