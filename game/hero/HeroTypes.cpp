/*
 * Enters the unit and hero components, and the two enums of the hero's local hub, into the
 * engine's registries, each under a literal name. A component lookup by such a name has to come
 * after this call. The includes also bring full definitions of classes that component headers only
 * forward declare, for instance Animator, which MainHeroProvider.h holds by pointer.
 */
#include "game/hero/HeroTypes.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/common/LookToTarget.h"
#include "game/hero/AUnit.h"
#include "game/hero/BodyPartAnchor.h"
#include "game/hero/DamageText.h"
#include "game/hero/DamageTextManager.h"
#include "game/hero/MainHeroEvents.h"
#include "game/hero/MainHeroProvider.h"
#include "game/hero/MinigunAttack.h"
#include "game/hero/PathFinder.h"
#include "game/hero/PlayerHealth.h"
#include "game/hero/PlayerHealthUi.h"
#include "game/hero/PlayerHero.h"
#include "game/hero/UnitHealth.h"
#include "game/hero/UnitIndex.h"
#include "game/hero/body/BodyConstructor.h"
#include "game/hero/body/SkinManager.h"
#include "game/hero/spells/AdditionalSpellManager.h"
#include "game/hero/tentacles/DeathTentacles.h"
#include "game/hero/tentacles/TentaclesManager.h"
#include "game/hero/movement/MovementController.h"
#include "game/level/AmountFxManager.h"
#include "toolkit/events/LESAggregator.h"
#include "toolkit/events/LESEnumTypes.h"

namespace Gorvane {

void RegisterHeroTypes() {
    using namespace Unit;
    // The string, not the C++ name, is the key: renaming or moving a class leaves existing data
    // readable only while its string stays the same.
    engine::RegisterComponent<UnitHealth>("Gorvane::Unit::UnitHealth");
    engine::RegisterComponent<DamageText>("Gorvane::Unit::DamageText");
    engine::RegisterComponent<DamageTextManager>("Gorvane::Unit::DamageTextManager");
    engine::RegisterComponent<UnitIndex>("Gorvane::Unit::UnitIndex");
    engine::RegisterComponent<PathFinder>("Gorvane::Unit::PathFinder");
    engine::RegisterComponent<BodyPartAnchor>("Gorvane::Unit::BodyPartAnchor");

    using namespace MainHero;
    engine::RegisterComponent<PlayerHero>("Gorvane::Unit::MainHero::PlayerHero");
    engine::RegisterComponent<MainHeroProvider>("Gorvane::Unit::MainHero::MainHeroProvider");
    // Movement is found through the two using directives, while the string has to spell the whole
    // path itself.
    engine::RegisterComponent<Movement::MovementController>(
        "Gorvane::Unit::MainHero::Movement::MovementController");
    engine::RegisterComponent<PlayerHealth>("Gorvane::Unit::MainHero::PlayerHealth");
    engine::RegisterComponent<PlayerHealthUi>("Gorvane::Unit::MainHero::PlayerHealthUi");
    // The hero's hub events, so reactions in data can name them.
    Quarn::Events::LESEnumTypes::Register<MinigunAttack>("Gorvane::Unit::MainHero::MinigunAttack");
    // PlayerHero::ReciveryHealth raises a value of this enum on the hub.
    Quarn::Events::LESEnumTypes::Register<MainHeroEvents>("Gorvane::Unit::MainHero::MainHeroEvents");
}

}  // namespace Gorvane
