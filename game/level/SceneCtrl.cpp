/*
 * Turns the scene's start parameters into a running level. InitModule applies the economy
 * settings, throws away any earlier set of states and enables the builder with one pack holding
 * what the level needs. The states share this object as their owner, which keeps the current and
 * previous state for them. The two end methods close the scene with the matching result, and
 * OnDestroy unloads the template recorded through SetLevelTemplate.
 */
#include "game/level/SceneCtrl.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Tessik.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "engine/ui/FloatingJoystick.h"
#include "foundation/observer/Pack.h"
#include "framework/debug/OptionTypes.h"
#include "framework/debug/UIOptions.h"
#include "framework/phaser/components/AStopper.h"
#include "framework/phaser/modules/SceneStartParameters.h"
#include "game/hero/PlayerHero.h"
#include "game/level/DifficultySelectionManager.h"
#include "game/level/LevelManager.h"
#include "game/level/cameras/CameraSwitcher.h"
#include "game/level/environment/EnviromentMaterialsData.h"
#include "game/level/states/Builder.h"
#include "game/level/states/GameLose.h"
#include "game/level/states/GameWin.h"
#include "game/level/states/PlayGame.h"
#include "game/services/GameEconomy.h"
#include "game/ui/hud/UIProvider.h"

namespace Gorvane {

namespace {
using HyperFramework::Modules::EndModuleType;
using HyperFramework::Modules::SceneStartParameters;
namespace Options = HyperFramework::CustomOptions;

constexpr const char* kDebugGroup = "Main Settings";
}  // namespace

// Owns the four states as one unit, so replacing it drops them together. The allowed moves are set
// here: builder leads to play, and play leads to lose or win. A new state needs both a member and
// an entry in one of these lists to be reachable.
struct SceneCtrl::States {
    explicit States(SceneCtrl& owner) : builder(owner), play(owner), win(owner), lose(owner) {
        builder.SetAvailableStates({&play});
        play.SetAvailableStates({&lose, &win});
    }

    GameStates::Builder builder;
    GameStates::PlayGame play;
    GameStates::GameWin win;
    GameStates::GameLose lose;
};

// Both are defined here because the header only declares States, and unique_ptr needs the complete
// type to delete it.
SceneCtrl::SceneCtrl() = default;
SceneCtrl::~SceneCtrl() = default;

void SceneCtrl::InitModule(const std::vector<std::any>& parameters) {
    const int* index = SceneStartParameters::Get<int>(parameters, SceneStartParameters::PassCount);
    const std::string* link =
        SceneStartParameters::Get<std::string>(parameters, SceneStartParameters::LevelLink);
    const TessikGameConfig* given =
        SceneStartParameters::Get<TessikGameConfig>(parameters, SceneStartParameters::RemoteConfig);
    if (!index) engine::Debug::LogWarning("SceneCtrl: the scene start has no level index; level 0 is played");
    if (!given)
        engine::Debug::LogWarning(
            "SceneCtrl: the scene start has no remote configuration; the SDK's is used");
    // No missing parameter stops the start: the index falls back to 0, the link to an empty string
    // further down.
    const int levelIndex = index ? *index : 0;
    const TessikGameConfig config = given ? *given : Tessik::gameConfig();

    AddDebugOptions();

    _gameEconomy = GameEconomy::Instance();
    if (_gameEconomy) {
        _gameEconomy->Init(config.purchase_scale, config.additional_percent_cost, config.start_upgrade_cost);
        _gameEconomy->Delay = config.delay_skip_reward;
    } else {
        engine::Debug::LogError("SceneCtrl: no economy; the level pays nothing");
    }

    // The states are built anew: a delayed switch of the previous build must not reach them.
    StopAllCoroutines();
    // Both raw pointers lead into the old States object, which the assignment below destroys. They
    // are cleared first, so the new states are constructed with no stale state visible in their
    // owner.
    _currentState = nullptr;
    _previousState = nullptr;
    _states = std::make_unique<States>(*this);

    // Set before Enable, so that a state switch made while the builder is being enabled is not
    // overwritten afterwards.
    _currentState = &_states->builder;
    _states->builder.Enable(Tolvic::Observer::Pack{levelIndex, link ? *link : std::string(), _player, 0.0f,
                                                   config, _joystick, _ui, _materialsData, _sky,
                                                   _difficultyManager});
}

void SceneCtrl::OnDestroy() {
    // The level's objects go with this scene; its template is read again when next played.
    if (!_levelTemplate.empty()) engine::Resources::Unload(_levelTemplate);
    _levelTemplate.clear();
}

void SceneCtrl::AddDebugOptions() {
    // The options are handed to a shared instance that does not belong to this scene, so a
    // callback may run after this object is gone; each one tests self first.
    const engine::Ptr<SceneCtrl> self(this);
    // The counts are read once and fix the ranges: 3 cameras give an upper bound of 2, and none
    // gives max(0, -1) = 0 instead of a negative bound.
    const int cameras = _cameraSwitcher ? static_cast<int>(_cameraSwitcher->CameraPresets().size()) : 0;
    const int presets = _materialsData ? static_cast<int>(_materialsData->Datas().size()) : 0;

    Options::OptionGroup group{kDebugGroup, {}};
    group.Options.push_back(std::make_shared<Options::NumericOption>(
        "Camera Preset", 0, 0, std::max(0, cameras - 1),
        [self](int value) {
            if (self && self->_cameraSwitcher) self->_cameraSwitcher->SetActiveCamera(value);
        },
        "SET"));
    group.Options.push_back(std::make_shared<Options::NumericOption>(
        "Added Doc", 10, 0, 999,
        [self](int value) {
            // Adds, announces the new count and stores it.
            if (self && self->_gameEconomy) self->_gameEconomy->AddDoctor(value);
        },
        "ADDED"));
    group.Options.push_back(std::make_shared<Options::NumericOption>(
        "Added DNA", 999, 998, 999,
        [self](int value) {
            if (self && self->_gameEconomy && value > 0)
                self->_gameEconomy->AddCoins(static_cast<float>(value), false, true);
        },
        "ADDED"));
    group.Options.push_back(std::make_shared<Options::NumericOption>(
        "Switch Env", 0, 0, std::max(0, presets - 1),
        [self](int value) {
            const auto manager = Level::LevelManager::Instance();
            if (!self || !self->_materialsData || !manager) return;
            const auto& data = self->_materialsData->Datas();
            // Checked against the present size, since the option's range was fixed when it was
            // made and is 0 to 0 even for an empty list.
            if (value >= 0 && value < static_cast<int>(data.size()))
                manager->SetEnvMaterials(data[static_cast<std::size_t>(value)]);
        },
        "ADDED"));
    Options::UIOptions::Instance().AddOption(group);
}

// Win and lose differ only in the end type; the stopper passed on is null in both.
void SceneCtrl::OnGameWin() {
    EndScene(EndModuleType::Win, engine::Ptr<HyperFramework::Phaser::Components::AStopper>());
}

void SceneCtrl::OnGameLose() {
    EndScene(EndModuleType::Lose, engine::Ptr<HyperFramework::Phaser::Components::AStopper>());
}

}  // namespace Gorvane
