/*
 * Registers the hero's body components, the skin asset and the jetpack's event enum under their
 * full namespaced names. It keeps no state here: one function makes the calls, and data that names
 * one of these types depends on it having run. A new body type that data is to name needs its own
 * line in that function.
 */
#include "game/hero/body/BodyTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/TailAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/hero/body/BodyConstructor.h"
#include "game/hero/body/FinalCharacter.h"
#include "game/hero/body/JetpackEvents.h"
#include "game/hero/body/JetpackPart.h"
#include "game/hero/body/OvveridePartAnchor.h"
#include "game/hero/body/PlayerSkinData.h"
#include "game/hero/body/SeparateBodyModule.h"
#include "game/hero/body/SkinManager.h"
#include "game/hero/body/SubUnitPart.h"
#include "game/hero/body/SubUnitPartAnchor.h"
#include "game/hero/body/UnitPart.h"
#include "game/hero/spells/AdditionalSpellManager.h"
#include "game/lobby/BodyItemsData.h"
#include "toolkit/events/LESAggregator.h"
#include "toolkit/events/LESEnumTypes.h"

namespace Gorvane {

void RegisterBodyTypes() {
    using namespace Unit;
    engine::RegisterComponent<UnitPart>("Gorvane::Unit::UnitPart");
    engine::RegisterComponent<SubUnitPart>("Gorvane::Unit::SubUnitPart");
    // The string is separate from the class identifier, so renaming the class in code does not
    // change the registered name; the two have to keep the same spelling by hand.
    engine::RegisterComponent<OvveridePartAnchor>("Gorvane::Unit::OvveridePartAnchor");
    engine::RegisterComponent<SubUnitPartAnchor>("Gorvane::Unit::SubUnitPartAnchor");

    using namespace MainHero;
    // MainHero resolves here because the directive for Unit comes first.
    engine::RegisterComponent<BodyConstructor>("Gorvane::Unit::MainHero::BodyConstructor");
    engine::RegisterComponent<JetpackPart>("Gorvane::Unit::MainHero::JetpackPart");
    engine::RegisterComponent<RocketPart>("Gorvane::Unit::MainHero::RocketPart");
    engine::RegisterComponent<SkinManager>("Gorvane::Unit::MainHero::SkinManager");
    engine::RegisterComponent<SeparateBodyModule>("Gorvane::Unit::MainHero::SeparateBodyModule");
    engine::RegisterComponent<FinalCharacter>("Gorvane::Unit::MainHero::FinalCharacter");
    // Registered as an asset because it derives from engine::Object, not from Behaviour as the
    // components do.
    engine::RegisterAsset<PlayerSkinData>("Gorvane::Unit::MainHero::PlayerSkinData");
    // The jetpack's hub events, so reactions in data can name them.
    Quarn::Events::LESEnumTypes::Register<JetpackEvents>("Gorvane::Unit::MainHero::JetpackEvents");
}

}  // namespace Gorvane
