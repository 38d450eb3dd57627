/*
 * Ties each enemy ability component to a text name in the engine's component registry, all in one
 * function. Every entry pairs a C++ type with its full name, namespace included. The ability
 * headers are included because a template call per class needs the class itself. Several of them,
 * such as BreakingFloorFX.h, only forward declare the engine types their fields point to, and the
 * engine headers included here complete those types.
 */
#include "game/enemies/abilities/EnemyAbilitiesTypes.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/enemies/Bullet.h"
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
#include "game/enemies/abilities/ControlLine.h"
#include "game/enemies/abilities/DamageArea.h"
#include "game/enemies/abilities/DamageOnTime.h"
#include "game/enemies/abilities/DamageSphere.h"
#include "game/enemies/abilities/Escape.h"
#include "game/enemies/abilities/Fight.h"
#include "game/enemies/abilities/IceFx.h"
#include "game/enemies/abilities/IceStorm.h"
#include "game/enemies/abilities/IceStormSpell.h"
#include "game/enemies/abilities/MegaSpiderMissle.h"
#include "game/enemies/abilities/MeleeSpider.h"
#include "game/enemies/abilities/MeleeSpiderTrigger.h"
#include "game/enemies/abilities/MissleIndicator.h"
#include "game/enemies/abilities/PushesRun.h"
#include "game/enemies/abilities/Rotater.h"
#include "game/enemies/abilities/Shooter.h"
#include "game/enemies/abilities/SpiderMissle.h"
#include "game/enemies/abilities/Spiderweb.h"
#include "game/enemies/abilities/ToxicPuddle.h"
#include "game/enemies/abilities/ToxicSpell.h"
#include "game/enemies/abilities/ToxinBullet.h"

namespace Gorvane {

// A new component class in this group needs its header above and an entry here. Helpers that are
// not components stay out: DamageAreaPool, for one, is a plain member of DamageOnTime.
void RegisterEnemyAbilitiesTypes() {
    using namespace Unit::Characters::Spell;
    // The names are plain string literals that the compiler does not compare with the type, so
    // renaming a class leaves its old name here unless both are changed.
    engine::RegisterComponent<BossSpiderWeb>("Gorvane::Unit::Characters::Spell::BossSpiderWeb");
    // Registered like the rest although its Fields visits nothing: the type has no settings of its
    // own.
    engine::RegisterComponent<BreakingFloorBoss>("Gorvane::Unit::Characters::Spell::BreakingFloorBoss");
    engine::RegisterComponent<AimPushesRun>("Gorvane::Unit::Characters::Spell::AimPushesRun");
    engine::RegisterComponent<BreakingFloor>("Gorvane::Unit::Characters::Spell::BreakingFloor");
    engine::RegisterComponent<BreakingFloorAttackPoint>(
        "Gorvane::Unit::Characters::Spell::BreakingFloorAttackPoint");
    // Its Fields includes _ignore, which is true by default, so a volume starts out harmless
    // unless that value is changed.
    engine::RegisterComponent<DamageTrigger>("Gorvane::Unit::Characters::Spell::DamageTrigger");
    engine::RegisterComponent<BreakingFloorFX>("Gorvane::Unit::Characters::Spell::BreakingFloorFX");
    engine::RegisterComponent<EnemyFire>("Gorvane::Unit::Characters::Spell::EnemyFire");
    engine::RegisterComponent<FireTrigger>("Gorvane::Unit::Characters::Spell::FireTrigger");
    engine::RegisterComponent<EnemyLaser>("Gorvane::Unit::Characters::Spell::EnemyLaser");
    engine::RegisterComponent<LaserGun>("Gorvane::Unit::Characters::Spell::LaserGun");
    engine::RegisterComponent<LaserMissle>("Gorvane::Unit::Characters::Spell::LaserMissle");
    // Fields covers the damage, renderer, fade time, auto-hide switch and puddle. The missile and
    // its life time are not among them and come from Init, which the pool calls on every area it
    // creates.
    engine::RegisterComponent<DamageArea>("Gorvane::Unit::Characters::Spell::DamageArea");
    engine::RegisterComponent<ToxicPuddle>("Gorvane::Unit::Characters::Spell::ToxicPuddle");
    engine::RegisterComponent<ToxinBullet>("Gorvane::Unit::Characters::Spell::ToxinBullet");
    engine::RegisterComponent<ToxicSpell>("Gorvane::Unit::Characters::Spell::ToxicSpell");
    // The area and missile templates are visited as fields, while the pool, the enemy and the
    // current mark exist only at run time.
    engine::RegisterComponent<DamageOnTime>("Gorvane::Unit::Characters::Spell::DamageOnTime");
    // The segment count is visited as it stands; DrawLine limits it to 1 through 256 on use.
    engine::RegisterComponent<ControlLine>("Gorvane::Unit::Characters::Spell::ControlLine");
    // The damage starts at 0, so a sphere hurts only after its field or SetDamageValue gives it a
    // value.
    engine::RegisterComponent<DamageSphere>("Gorvane::Unit::Characters::Spell::DamageSphere");
    engine::RegisterComponent<Escape>("Gorvane::Unit::Characters::Spell::Escape");
    engine::RegisterComponent<Fight>("Gorvane::Unit::Characters::Spell::Fight");
    engine::RegisterComponent<IceFx>("Gorvane::Unit::Characters::Spell::IceFx");
    engine::RegisterComponent<IceStorm>("Gorvane::Unit::Characters::Spell::IceStorm");
    engine::RegisterComponent<IceStormSpell>("Gorvane::Unit::Characters::Spell::IceStormSpell");
    engine::RegisterComponent<MegaSpiderMissle>("Gorvane::Unit::Characters::Spell::MegaSpiderMissle");
    engine::RegisterComponent<MeleeSpider>("Gorvane::Unit::Characters::Spell::MeleeSpider");
    engine::RegisterComponent<MeleeSpiderTrigger>("Gorvane::Unit::Characters::Spell::MeleeSpiderTrigger");
    engine::RegisterComponent<MissleIndicator>("Gorvane::Unit::Characters::Spell::MissleIndicator");
    engine::RegisterComponent<PushesRun>("Gorvane::Unit::Characters::Spell::PushesRun");
    engine::RegisterComponent<Rotater>("Gorvane::Unit::Characters::Spell::Rotater");
    engine::RegisterComponent<Shooter>("Gorvane::Unit::Characters::Spell::Shooter");
    engine::RegisterComponent<SpiderMissle>("Gorvane::Unit::Characters::Spell::SpiderMissle");
    engine::RegisterComponent<Spiderweb>("Gorvane::Unit::Characters::Spell::Spiderweb");
}

}  // namespace Gorvane
