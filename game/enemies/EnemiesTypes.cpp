/*
 * Ties C++ types and methods to text names: component classes in the engine's registry, one event
 * enum in the event toolkit and the handlers of animation events. All of it happens in a single
 * function that keeps no state of its own. The names are plain strings, so the compiler cannot
 * notice when one no longer matches its type or method.
 */
#include "game/enemies/EnemiesTypes.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/enemies/Area.h"
#include "game/enemies/BehavTrigger.h"
#include "game/enemies/BehaviourController.h"
#include "game/enemies/Bullet.h"
#include "game/enemies/DividingMonster.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBody.h"
#include "game/enemies/EnemyHealth.h"
#include "game/enemies/EnemyModel.h"
#include "game/enemies/EnemyProvider.h"
#include "game/enemies/MergeEnumEvents.h"
#include "game/enemies/TargetCircle.h"
#include "game/enemies/abilities/ASpell.h"
#include "game/enemies/behaviours/AEnemyBehav.h"
#include "game/hero/DamageTextManager.h"
#include "game/hero/UnitHealth.h"
#include "game/level/AttackWave.h"
#include "game/level/EnemyIndicator.h"
#include "toolkit/animation/CoroutineAnimation.h"
#include "toolkit/events/LESAggregator.h"
#include "toolkit/events/LESEnumTypes.h"

namespace Gorvane {

void RegisterEnemiesTypes() {
    using namespace Unit::Characters;
    // The strings spell out the namespaces by hand; renaming or moving a class leaves its string
    // as it was.
    engine::RegisterComponent<Enemy>("Gorvane::Unit::Characters::Enemy");
    engine::RegisterComponent<EnemyHealth>("Gorvane::Unit::Characters::EnemyHealth");
    engine::RegisterComponent<EnemyBody>("Gorvane::Unit::Characters::EnemyBody");
    engine::RegisterComponent<EnemyModel>("Gorvane::Unit::Characters::EnemyModel");
    engine::RegisterComponent<EnemyProvider>("Gorvane::Unit::Characters::EnemyProvider");
    engine::RegisterComponent<TargetCircle>("Gorvane::Unit::Characters::TargetCircle");
    engine::RegisterComponent<DividingMonster>("Gorvane::Unit::Characters::DividingMonster");
    engine::RegisterComponent<Area>("Gorvane::Unit::Characters::Area");
    engine::RegisterComponent<BehavTrigger>("Gorvane::Unit::Characters::BehavTrigger");
    engine::RegisterComponent<Bullet>("Gorvane::Unit::Characters::Bullet");
    // This class sits one namespace deeper than the others, so both the type and its string carry
    // the extra level.
    engine::RegisterComponent<EnemyController::BehaviourController>(
        "Gorvane::Unit::Characters::EnemyController::BehaviourController");
    // An enum is no component, so it goes to the event toolkit instead; EnemyBody raises its spawn
    // and death values on the aggregator.
    Quarn::Events::LESEnumTypes::Register<MergeEnumEvents>("Gorvane::Unit::Characters::MergeEnumEvents");
    // Each binding pairs an event name with the EnemyProvider method of the same name.
    engine::AnimationEvents::Bind<EnemyProvider>("Activate", &EnemyProvider::Activate);
    engine::AnimationEvents::Bind<EnemyProvider>("Punch", &EnemyProvider::Punch);
    engine::AnimationEvents::Bind<EnemyProvider>("Warning", &EnemyProvider::Warning);
    engine::AnimationEvents::Bind<EnemyProvider>("OnShot", &EnemyProvider::OnShot);
}

}  // namespace Gorvane
