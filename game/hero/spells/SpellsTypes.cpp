#include "game/hero/spells/SpellsTypes.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/hero/spells/AdditionalSpellManager.h"
#include "game/hero/spells/DamageHead.h"
#include "game/hero/spells/DamageScythe.h"
#include "game/hero/spells/RocketDamageArea.h"
#include "game/hero/spells/RocketLauncher.h"
#include "game/hero/spells/RocketMissle.h"
#include "game/hero/spells/RocketMissleLauncher.h"
#include "game/hero/spells/ScytheLauncher.h"
#include "game/hero/spells/ScytheSpell.h"
#include "game/hero/spells/SpeakerDamageWave.h"
#include "game/hero/spells/SpeakerWave.h"
#include "game/hero/spells/SpiderPet.h"
#include "game/hero/spells/SpiderSpell.h"
#include "game/hero/spells/SpiralAttack.h"
#include "game/hero/spells/SpiralDamage.h"
#include "toolkit/events/LESEnumTypes.h"

namespace Gorvane {

void RegisterSpellsTypes() {
    using namespace Unit::MainHero;
    engine::RegisterComponent<AdditionalSpellManager>("Gorvane::Unit::MainHero::AdditionalSpellManager");
    engine::RegisterComponent<RocketLauncher>("Gorvane::Unit::MainHero::RocketLauncher");
    engine::RegisterComponent<RocketMissleLauncher>("Gorvane::Unit::MainHero::RocketMissleLauncher");
    engine::RegisterComponent<RocketMissle>("Gorvane::Unit::MainHero::RocketMissle");
    engine::RegisterComponent<RocketDamageArea>("Gorvane::Unit::MainHero::RocketDamageArea");
    engine::RegisterComponent<ScytheSpell>("Gorvane::Unit::MainHero::ScytheSpell");
    engine::RegisterComponent<ScytheLauncher>("Gorvane::Unit::MainHero::ScytheLauncher");
    engine::RegisterComponent<DamageScythe>("Gorvane::Unit::MainHero::DamageScythe");
    engine::RegisterComponent<SpiralDamage>("Gorvane::Unit::MainHero::SpiralDamage");
    engine::RegisterComponent<DamageHead>("Gorvane::Unit::MainHero::DamageHead");
    engine::RegisterComponent<SpeakerWave>("Gorvane::Unit::MainHero::SpeakerWave");
    engine::RegisterComponent<SpeakerDamageWave>("Gorvane::Unit::MainHero::SpeakerDamageWave");
    engine::RegisterComponent<SpiderSpell>("Gorvane::Unit::MainHero::SpiderSpell");
    engine::RegisterComponent<SpiderPet>("Gorvane::Unit::MainHero::SpiderPet");
    // The rocket and skull parts' hub events, so reactions in data can name them.
    Quarn::Events::LESEnumTypes::Register<RocketAttack>("Gorvane::Unit::MainHero::RocketAttack");
    Quarn::Events::LESEnumTypes::Register<SpiralAttack>("Gorvane::Unit::MainHero::SpiralAttack");
}

}  // namespace Gorvane
