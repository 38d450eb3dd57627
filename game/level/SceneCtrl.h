#pragma once
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ptr.h"
#include "foundation/statemachine/IStateObject.h"
#include "framework/phaser/modules/ASceneModule.h"
#include "game/level/states/Ibase_game.h"

namespace engine {
class FloatingJoystick;
class MeshRenderer;
}  // namespace engine
class CameraSwitcher;
class EnviromentMaterialsData;
namespace Gorvane::Unit::MainHero {
class PlayerHero;
}  // namespace Gorvane::Unit::MainHero

namespace Gorvane::UI {
class UIProvider;
}  // namespace Gorvane::UI

namespace Gorvane {

class DifficultySelectionManager;
class GameEconomy;
namespace GameStates {
class Builder;
class PlayGame;
class GameWin;
class GameLose;
}  // namespace GameStates

// The game scene's module. At each scene start it sets the economy up from the remote configuration,
// offers the "Main Settings" debug group and runs the game states: the builder makes the level, play
// starts the hero and waits for the level's end, win or lose hands the scene back to the sequencer.
class SceneCtrl : public HyperFramework::Modules::ASceneModule,
                  public Tolvic::StateMachine::IStateObject<GameStates::Ibase_game> {
public:
    SceneCtrl();
    ~SceneCtrl() override;

    // [0] level index, [1] level template path, [2] difficulty (not read), [3] remote configuration.
    void InitModule(const std::vector<std::any>& parameters) override;
    void OnGameWin();
    void OnGameLose();

    GameStates::Ibase_game* CurrentState() const override { return _currentState; }
    void SetCurrentState(GameStates::Ibase_game* state) override { _currentState = state; }
    void SetPreviousState(GameStates::Ibase_game* state) override { _previousState = state; }
    GameStates::Ibase_game* PreviousState() const { return _previousState; }

    const engine::Ptr<GameEconomy>& Economy() const { return _gameEconomy; }
    // The resources path of the level template built in this scene; released when the scene goes, so
    // a played level's prototype does not stay resident.
    void SetLevelTemplate(std::string path) { _levelTemplate = std::move(path); }
    const std::string& LevelTemplate() const { return _levelTemplate; }

    template <class V>
    void Fields(V& v) {
        v("_joystick", _joystick);
        v("_player", _player);
        v("_cameraSwitcher", _cameraSwitcher);
        v("_ui", _ui);
        v("_materialsData", _materialsData);
        v("_sky", _sky);
        v("_difficultyManager", _difficultyManager);
    }

protected:
    void OnDestroy() override;

private:
    struct States;

    void AddDebugOptions();

    GameStates::Ibase_game* _currentState = nullptr;
    GameStates::Ibase_game* _previousState = nullptr;
    engine::Ptr<engine::FloatingJoystick> _joystick;
    engine::Ptr<Unit::MainHero::PlayerHero> _player;
    engine::Ptr<::CameraSwitcher> _cameraSwitcher;
    engine::Ptr<UI::UIProvider> _ui;
    engine::Ptr<EnviromentMaterialsData> _materialsData;
    engine::Ptr<engine::MeshRenderer> _sky;
    engine::Ptr<DifficultySelectionManager> _difficultyManager;
    engine::Ptr<GameEconomy> _gameEconomy;
    std::unique_ptr<States> _states;
    std::string _levelTemplate;
};

}  // namespace Gorvane
