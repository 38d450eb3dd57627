/*
 * Binds the tentacle component classes to the string names that data files use for them.
 * RegisterTentaclesTypes is the single entry point and holds no state of its own; it makes one
 * RegisterComponent call per class. The includes bring in full definitions, because a header such
 * as TentaclesReach.h only forward-declares the manager and the eatable character that its
 * pointers refer to.
 */
#include "game/hero/tentacles/TentaclesTypes.h"

#include "engine/anim/TailAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderers.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/hero/tentacles/AEatableCharacter.h"
#include "game/hero/tentacles/AimTentacle.h"
#include "game/hero/tentacles/DeathTentacles.h"
#include "game/hero/tentacles/Tentacle.h"
#include "game/hero/tentacles/TentacleCore.h"
#include "game/hero/tentacles/TentacleTip.h"
#include "game/hero/tentacles/TentaclesBullet.h"
#include "game/hero/tentacles/TentaclesFX.h"
#include "game/hero/tentacles/TentaclesManager.h"
#include "game/hero/tentacles/TentaclesPivot.h"
#include "game/hero/tentacles/TentaclesReach.h"
#include "game/hero/tentacles/tools/TentacleTool.h"
#include "game/hero/tentacles/tools/TentaclesStateUI.h"
#include "game/hero/tentacles/tools/Test.h"
#include "game/level/settings/TentaclesData.h"
#include "game/level/settings/UpgradeData.h"
#include "toolkit/skins/CharacterSkinComponent.h"

namespace Gorvane {

void RegisterTentaclesTypes() {
    using namespace Unit::MainHero::Tentacle;
    // The name is a hand-written string that nothing ties to the template argument. Renaming a
    // class or namespace leaves the string as it was, and changing the string breaks the match
    // with data that still carries the former one.
    engine::RegisterComponent<Tentacle>("Gorvane::Unit::MainHero::Tentacle::Tentacle");
    engine::RegisterComponent<TentaclesManager>("Gorvane::Unit::MainHero::Tentacle::TentaclesManager");
    engine::RegisterComponent<TentaclesFX>("Gorvane::Unit::MainHero::Tentacle::TentaclesFX");
    engine::RegisterComponent<TentaclesBullet>("Gorvane::Unit::MainHero::Tentacle::TentaclesBullet");
    engine::RegisterComponent<TentacleCore>("Gorvane::Unit::MainHero::Tentacle::TentacleCore");
    engine::RegisterComponent<TentacleTip>("Gorvane::Unit::MainHero::Tentacle::TentacleTip");
    engine::RegisterComponent<AimTentacle>("Gorvane::Unit::MainHero::Tentacle::AimTentacle");
    // Fields of this class visits the manager, the reach and the layers; its lists of found
    // colliders and people are not visited.
    engine::RegisterComponent<TentaclesReach>("Gorvane::Unit::MainHero::Tentacle::TentaclesReach");
    engine::RegisterComponent<TentaclesPivot>("Gorvane::Unit::MainHero::Tentacle::TentaclesPivot");
    engine::RegisterComponent<DeathTentacles>("Gorvane::Unit::MainHero::Tentacle::DeathTentacles");
    // Tuning tools, bound in the editor.
    engine::RegisterComponent<TentaclesStateUI>("Gorvane::Unit::MainHero::Tentacle::TentaclesStateUI");
    engine::RegisterComponent<Test>("Gorvane::Unit::MainHero::Tentacle::Test");
    engine::RegisterComponent<TentacleTool>("Gorvane::Unit::MainHero::Tentacle::TentacleTool");
}

}  // namespace Gorvane
