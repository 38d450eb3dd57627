/*
 * Ties the names of the hero's spell types, written as strings, to their C++ types. Three
 * registries are fed from one function: components, animation event handlers, and the event types
 * that reactions refer to. No line uses the result of another. The long include list is there
 * because the templates and member pointers below need the types themselves, not just forward
 * declarations.
 */
#include "game/hero/spells/SpellsTypes.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderers.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/hero/spells/AdditionalSpellManager.h"
#include "game/hero/spells/AttackFieldOfView.h"
#include "game/hero/spells/BonesAttack.h"
#include "game/hero/spells/BonesAttackEvents.h"
#include "game/hero/spells/DamageBone.h"
#include "game/hero/spells/DamageSphere.h"
#include "game/hero/spells/DamageTail.h"
#include "game/hero/spells/FlyingHands.h"
#include "game/hero/spells/GrubnikLaser.h"
#include "game/hero/spells/JetpackArea.h"
#include "game/hero/spells/MainHeroBullet.h"
#include "game/hero/spells/MinigunPart.h"
#include "game/hero/spells/MinigunSpell.h"
#include "game/hero/spells/PlayerBullet.h"
#include "game/hero/spells/TailAttackSpell.h"
#include "game/hero/spells/TestSpell.h"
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
    // The compiler does not compare the string with the type beside it. Renaming a class or moving
    // it to another namespace leaves the string as it was, so data that uses the old name keeps
    // matching until the string itself is edited. A new spell component needs its header above and
    // a line in this list.
    engine::RegisterComponent<AdditionalSpellManager>("Gorvane::Unit::MainHero::AdditionalSpellManager");
    // This type lives in Unit::FieldOfView, which the using directive does not cover, so it is
    // qualified here and its string carries that namespace too.
    engine::RegisterComponent<Unit::FieldOfView::AttackFieldOfView>("Gorvane::Unit::FieldOfView::AttackFieldOfView");
    engine::RegisterComponent<TailAttackSpell>("Gorvane::Unit::MainHero::TailAttackSpell");
    engine::RegisterComponent<DamageTail>("Gorvane::Unit::MainHero::DamageTail");
    // Binds the event names OnHit and OnHide to DamageTail's member functions. The strings are
    // separate from the method names, so renaming a method here does not rename the event that an
    // animation has to carry.
    engine::AnimationEvents::Bind<DamageTail>("OnHit", &DamageTail::OnHit);
    engine::AnimationEvents::Bind<DamageTail>("OnHide", &DamageTail::OnHide);
    engine::RegisterComponent<BonesAttack>("Gorvane::Unit::MainHero::BonesAttack");
    engine::RegisterComponent<DamageBone>("Gorvane::Unit::MainHero::DamageBone");
    // Event types go to the LESEnumTypes registry rather than the component one, though the name
    // follows the same full namespace pattern.
    Quarn::Events::LESEnumTypes::Register<BonesAttackEvents>("Gorvane::Unit::MainHero::BonesAttackEvents");
    engine::RegisterComponent<FlyingHands>("Gorvane::Unit::MainHero::FlyingHands");
    engine::RegisterComponent<DamageSphere>("Gorvane::Unit::MainHero::DamageSphere");
    engine::RegisterComponent<JetpackArea>("Gorvane::Unit::MainHero::JetpackArea");
    engine::RegisterComponent<MinigunSpell>("Gorvane::Unit::MainHero::MinigunSpell");
    engine::RegisterComponent<MinigunPart>("Gorvane::Unit::MainHero::MinigunPart");
    engine::RegisterComponent<MainHeroBullet>("Gorvane::Unit::MainHero::MainHeroBullet");
    engine::RegisterComponent<PlayerBullet>("Gorvane::Unit::MainHero::PlayerBullet");
    engine::RegisterComponent<GrubnikLaser>("Gorvane::Unit::MainHero::GrubnikLaser");
    engine::RegisterComponent<TestSpell>("Gorvane::Unit::MainHero::TestSpell");
    engine::RegisterComponent<RocketLauncher>("Gorvane::Unit::MainHero::RocketLauncher");
    engine::RegisterComponent<RocketMissleLauncher>("Gorvane::Unit::MainHero::RocketMissleLauncher");
    engine::RegisterComponent<RocketMissle>("Gorvane::Unit::MainHero::RocketMissle");
    engine::RegisterComponent<RocketDamageArea>("Gorvane::Unit::MainHero::RocketDamageArea");
    engine::RegisterComponent<ScytheSpell>("Gorvane::Unit::MainHero::ScytheSpell");
    engine::RegisterComponent<ScytheLauncher>("Gorvane::Unit::MainHero::ScytheLauncher");
    engine::RegisterComponent<DamageScythe>("Gorvane::Unit::MainHero::DamageScythe");
    engine::RegisterComponent<SpiralDamage>("Gorvane::Unit::MainHero::SpiralDamage");
    engine::RegisterComponent<DamageHead>("Gorvane::Unit::MainHero::DamageHead");
    // The speaker and its wave are registered as a pair because SpeakerWave has a field,
    // _originDamageWave, that points to a SpeakerDamageWave used as the template for its pool.
    // SpeakerWaveSettings has no line of its own: it is a plain struct held by value inside the
    // spell.
    engine::RegisterComponent<SpeakerWave>("Gorvane::Unit::MainHero::SpeakerWave");
    engine::RegisterComponent<SpeakerDamageWave>("Gorvane::Unit::MainHero::SpeakerDamageWave");
    // The same pairing holds here, as SpiderSpell's _originSpider field points to the SpiderPet it
    // copies for each place in the pack.
    engine::RegisterComponent<SpiderSpell>("Gorvane::Unit::MainHero::SpiderSpell");
    engine::RegisterComponent<SpiderPet>("Gorvane::Unit::MainHero::SpiderPet");
    // The rocket and skull parts' hub events, so reactions in data can name them.
    Quarn::Events::LESEnumTypes::Register<RocketAttack>("Gorvane::Unit::MainHero::RocketAttack");
    Quarn::Events::LESEnumTypes::Register<SpiralAttack>("Gorvane::Unit::MainHero::SpiralAttack");
}

}  // namespace Gorvane
