/*
 * Gathers the registration functions of the engine, foundation, framework, toolkit and game
 * modules into one call. Each module registers its own types, as RegisterScreensTypes does with
 * its component names, and this function merely runs them in sequence. A new module needs both its
 * include and its call here for its types to be registered along with the rest.
 */
#include "game/GameTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiTypes.h"
#include "foundation/FoundationTypes.h"
#include "framework/FrameworkHelpersTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/debug/DebugTypes.h"
#include "framework/phaser/PhaserTypes.h"
#include "framework/screens/ScreensTypes.h"
#include "game/enemies/EnemiesTypes.h"
#include "game/enemies/people/PeopleTypes.h"
#include "game/enemies/abilities/EnemyAbilitiesTypes.h"
#include "game/enemies/behaviours/EnemyBehavioursTypes.h"
#include "game/enemies/brain/BrainTypes.h"
#include "game/hero/HeroTypes.h"
#include "game/hero/body/BodyTypes.h"
#include "game/hero/spells/SpellsTypes.h"
#include "game/hero/tentacles/TentaclesTypes.h"
#include "game/level/settings/SettingsTypes.h"
#include "game/common/CommonTypes.h"
#include "game/level/LevelTypes.h"
#include "game/level/hazards/HazardsTypes.h"
#include "game/level/audio/LevelAudioTypes.h"
#include "game/lobby/SavedItems.h"
#include "game/lobby/LobbyTypes.h"
#include "game/lobby/screens/LobbyScreenTypes.h"
#include "game/lobby/tutorials/TutorialTypes.h"
#include "game/level/cameras/CameraTypes.h"
#include "game/level/environment/EnvironmentTypes.h"
#include "game/services/ServicesTypes.h"
#include "game/ui/UiTypes.h"
#include "toolkit/ToolkitEffectsTypes.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/ToolkitWindowTypes.h"

// There is no guard against a second run, so repeating this call is harmless only as long as each
// function below can itself be repeated.
void RegisterAllTypes() {
    engine::RegisterSceneTypes();
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    engine::RegisterAudioTypes();
    // Shares its name with the game's own RegisterUiTypes further down; the namespace tells them
    // apart, and both are needed.
    engine::RegisterUiTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterNavTypes();
    Tolvic::RegisterFoundationTypes();
    HyperFramework::RegisterFrameworkTypes();
    HyperUtils::RegisterFrameworkHelpersTypes();
    Quarn::RegisterToolkitTypes();
    Quarn::RegisterToolkitSkinsAndWindowsTypes();
    Quarn::RegisterToolkitEffectsTypes();
    // The game's modules start here, after the engine and the shared libraries they are built on.
    Gorvane::RegisterServicesTypes();
    Gorvane::Settings::RegisterSettingsTypes();
    Gorvane::RegisterHeroTypes();
    Gorvane::RegisterEnemiesTypes();
    Gorvane::RegisterPeopleTypes();
    Gorvane::RegisterEnemyBehavioursTypes();
    Gorvane::RegisterEnemyAbilitiesTypes();
    Gorvane::RegisterBrainTypes();
    Gorvane::RegisterTentaclesTypes();
    Gorvane::RegisterBodyTypes();
    Gorvane::RegisterSpellsTypes();
    Gorvane::RegisterCommonTypes();
    Gorvane::RegisterLevelTypes();
    Gorvane::Level::RegisterHazardsTypes();
    Gorvane::RegisterLevelAudioTypes();
    Gorvane::RegisterCameraTypes();
    Gorvane::Level::Environment::RegisterEnvironmentTypes();
    // Declared in SavedItems.h, not in a header named after its types like the neighbouring calls.
    Gorvane::Merge::RegisterSavedItemTypes();
    Gorvane::RegisterLobbyTypes();
    Gorvane::RegisterLobbyScreenTypes();
    Gorvane::RegisterTutorialTypes();
    Gorvane::RegisterUiTypes();
    // Also brings in the effect and sound managers, which have no call of their own in this list.
    HyperFramework::UIScreens::RegisterScreensTypes();
    HyperFramework::RegisterDebugTypes();
    HyperFramework::RegisterPhaserTypes();
}
