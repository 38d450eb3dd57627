/*
 * Registers the level's component and asset classes with the engine, each under a text name, in
 * one straight pass. LevelManager.h and LevelZone.h merely forward-declare several types that
 * their Fields templates visit through pointers, such as MaterialSwitcher, ExitCondition and
 * AttackWave; the headers included here make those types complete before the classes are
 * registered.
 */
#include "game/level/LevelTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/enemies/Enemy.h"
#include "game/hero/PlayerHero.h"
#include "game/level/AmountFx.h"
#include "game/level/AmountFxManager.h"
#include "game/level/AttackWave.h"
#include "game/level/BossDoor.h"
#include "game/level/Coin.h"
#include "game/level/CoinsPool.h"
#include "game/level/DifficultySelectionData.h"
#include "game/level/DifficultySelectionManager.h"
#include "game/level/DifficultySelector.h"
#include "game/level/DifficultyTrigger.h"
#include "game/level/DoorChecker.h"
#include "game/level/EggsManager.h"
#include "game/level/EnemyIndicator.h"
#include "game/level/EnemyRegion.h"
#include "game/level/Exit.h"
#include "game/level/ExitCondition.h"
#include "game/level/HealthReciver.h"
#include "game/level/HoistPart.h"
#include "game/level/Key.h"
#include "game/level/KeyLevelData.h"
#include "game/level/KeyPoint.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelZone.h"
#include "game/level/LevelZoneDoor.h"
#include "game/level/PlusOneFx.h"
#include "game/level/PlusOneManager.h"
#include "game/level/SceneCtrl.h"
#include "game/level/StartFightTrigger.h"
#include "game/level/WorldCanvas.h"
#include "game/level/WorldUI.h"
#include "game/level/cameras/CameraSwitcher.h"
#include "game/level/environment/MaterialSwitcher.h"
#include "game/level/settings/LevelMarkers.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/BodyItemsDataPool.h"
#include "game/lobby/GridToken.h"
#include "game/ui/hud/UIProvider.h"

namespace Gorvane {

void RegisterLevelTypes() {
    engine::RegisterComponent<AmountFx>("AmountFx");
    engine::RegisterComponent<AmountFxManager>("AmountFxManager");
    // PlusOneFx is defined outside the Gorvane namespace, so its name has no prefix; unqualified
    // lookup from inside the namespace still finds it.
    engine::RegisterComponent<PlusOneFx>("PlusOneFx");
    engine::RegisterComponent<PlusOneManager>("PlusOneManager");
    // Goes through RegisterAsset, as KeyLevelData does further down; the other types here are
    // registered as components.
    engine::RegisterAsset<DifficultySelectionData>("Gorvane::DifficultySelectionData");
    engine::RegisterComponent<DifficultySelectionManager>("Gorvane::DifficultySelectionManager");
    engine::RegisterComponent<DifficultySelector>("Gorvane::DifficultySelector");
    engine::RegisterComponent<DifficultyTrigger>("Gorvane::DifficultyTrigger");
    // The template argument is relative to Gorvane, while the string spells the full path. The
    // compiler checks the first but not the second, so renaming or moving a class means checking
    // its string by hand.
    engine::RegisterComponent<Level::LevelManager>("Gorvane::Level::LevelManager");
    engine::RegisterComponent<Level::HoistPart>("Gorvane::Level::HoistPart");
    // The door's Fields covers the leaf, its two heights, the closing time and curve, and the
    // checker. The owning zone is not among them: LevelZone::Init hands it over at run time.
    engine::RegisterComponent<Level::LevelZoneDoor>("Gorvane::Level::LevelZoneDoor");
    engine::RegisterComponent<Level::DoorChecker>("Gorvane::Level::DoorChecker");
    engine::RegisterComponent<Level::StartFightTrigger>("Gorvane::Level::StartFightTrigger");
    engine::RegisterComponent<Level::BossDoor>("Gorvane::Level::BossDoor");
    engine::RegisterComponent<Level::ExitCondition>("Gorvane::Level::ExitCondition");
    engine::RegisterComponent<Level::Exit>("Gorvane::Level::Exit");
    engine::RegisterComponent<SceneCtrl>("Gorvane::SceneCtrl");
    engine::RegisterComponent<Coin>("Gorvane::Coin");
    engine::RegisterComponent<CoinsPool>("Gorvane::CoinsPool");
    engine::RegisterComponent<EggsManager>("Gorvane::EggsManager");
    engine::RegisterAsset<KeyLevelData>("Gorvane::KeyLevelData");
    engine::RegisterComponent<Key>("Gorvane::Key");
    engine::RegisterComponent<KeyPoint>("Gorvane::KeyPoint");
    engine::RegisterComponent<HealthReciver>("Gorvane::HealthReciver");
    engine::RegisterComponent<Level::AttackWave>("Gorvane::Level::AttackWave");
    // The zone's Fields lists its rewards, waves, doors, indicator timings and fight trigger.
    // Progress, such as the completed wave count and the fight-started flag, stays out and begins
    // from the member defaults.
    engine::RegisterComponent<Level::LevelZone>("Gorvane::Level::LevelZone");
    engine::RegisterComponent<Level::WorldCanvas>("Gorvane::Level::WorldCanvas");
    engine::RegisterComponent<Level::EnemyIndicator>("Gorvane::Level::EnemyIndicator");
    engine::RegisterComponent<Level::WorldUI>("Gorvane::Level::WorldUI");
    engine::RegisterComponent<Level::EnemyRegion>("Gorvane::Level::EnemyRegion");
}

}  // namespace Gorvane
