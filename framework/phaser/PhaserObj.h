#pragma once
#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/platform/TessikGameConfig.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "foundation/observer/ChangedEventHandler.h"
#include "foundation/reference/Ref.h"
#include "foundation/statemachine/IStateObject.h"
#include "framework/phaser/IBase_phaser.h"
#include "framework/phaser/LevelStructure.h"
#include "framework/phaser/MechType.h"

class EComponent;
namespace engine {
class Canvas;
class Image;
class Routine;
}  // namespace engine
namespace HyperFramework::UIScreens {
class AScreen;
class LoadingScreen;
class TargetMessage;
class NoInternetConnectionScreen;
}  // namespace HyperFramework::UIScreens

namespace HyperFramework::Phaser {

namespace States {
class LoadingScreen;
class NormalMode;
class WinMode;
class LoseMode;
}  // namespace States

// The level sequencer. Waits for the remote configuration, makes one scenario per level row, keeps
// the play order (the pool) and the pass count in the profile, launches each level into the merge
// lobby behind the transfer overlay, hands every loaded scene's module its level parameters and moves
// through its loading, normal, win and lose states as the modules end their scenes.
class PhaserObj : public engine::Behaviour, public Tolvic::StateMachine::IStateObject<IBase_phaser> {
public:
    ENGINE_NESTED_ENUM(BlockType, std::int32_t, InetConnError = 0, Focus = 1, Pause = 2)

    // A step returns the level parameters; a scenario is a list of steps.
    using Step = std::function<std::vector<std::any>()>;
    using Scenario = std::vector<Step>;

    static constexpr int kLobbyBuildIndex = 2;
    // The longest level list a remote levels_index may make; entries past it are dropped.
    static constexpr std::size_t kMaxLevels = 1000;
    static constexpr const char* kIndexOutOfRangeEvent = "ERROR: PHASER - index is out of range";

    PhaserObj();
    ~PhaserObj() override;

    // Builds the states, shows the loading screen and waits for the remote configuration.
    void Init();
    // Applies the configuration and launches the saved level.
    void Init(const TessikGameConfig& remoteData);

    void PopulatePhaser();
    void RemoveOneTimePlayPhases();
    void RandomizeIndexes(int startIndex);
    void LaunchNextPhase();
    void LaunchPhaseByIndex(int index);
    void RestartPhase();
    void TryAgain();
    void Continue(bool showAd);
    void FadeAndLoadScene(MechType mechType);
    void FadeOut();

    // Pause reasons: time stands still while any is set.
    void Blocks(BlockType type, bool val);
    void CheckInternetConnection(std::function<void()> onConnection);

    // The "DELETE" of the saved-data options: a fresh profile, no stored settings, the first row.
    void DeleteSavedData();

    IBase_phaser* CurrentState() const override { return _currState; }
    void SetCurrentState(IBase_phaser* state) override { _currState = state; }
    void SetPreviousState(IBase_phaser* state) override { _prevState = state; }
    IBase_phaser* PreviousState() const { return _prevState; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // --- read by tests and the debug hooks
    const std::vector<LevelStructure>& levels() const { return _levels; }
    const std::vector<int>& pool() const { return _poolIndexPhaseScenario; }
    int scenarioCount() const { return static_cast<int>(_phaseScenario.size()); }
    int currIndex() const { return _currIndex; }
    int subScenarioIndex() const { return _subScenarioIndex; }
    const std::vector<std::any>& currParams() const { return _currParams; }
    bool randomizerOn() const { return _randomizerOn; }
    void SetRandomizerOn(bool on) { _randomizerOn = on; }
    bool isConfigured() const { return _configured; }
    bool isBlocked(BlockType type) const { return _blocksDic.at(type); }
    const std::string& connectionCheckHost() const { return _connectionCheckHost; }

    template <class V>
    void Fields(V& v) {
        v("_canvas", _canvas);
        v("_blackCoverImage", _blackCoverImage);
        v("_targetMessage", _targetMessage);
        v("_loadingScreen", _loadingScreen);
        v("_loseScreen", _loseScreen);
        v("_winScreen", _winScreen);
        v("_customOptionTemplate", _customOptionTemplate);
        v("_randomizerOn", _randomizerOn);
        v("_noInternetScreen", _noInternetScreen);
        v("_connectionCheckHost", _connectionCheckHost);
    }

private:
    engine::Routine WaitForRemoteConfig();
    engine::Routine CheckConnection(std::function<void()> onConnection);
    void ApplyLevelsIndex(const std::string& levelsIndex);
    void RefillPool();
    void RunCurrentStep();
    bool PassEndLeavesAScenario();
    // Opaque black, once: before the first frame, or earlier when a launch fades it first.
    void PaintCover();
    void SaveProfile() const;
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    void OnSceneUnloaded(engine::Scene scene);
    void OnNewPhase();
    void InitDebuggerSwitcher();
    void EventModuleHandler(engine::Ptr<EComponent> sender, const Tolvic::Observer::ERespond& e);
    void OnModuleEnd(engine::Ptr<EComponent> sender, const Tolvic::Observer::ERespond& e);
    void StayOnLoadingScreen(const char* why);

    // editor references
    engine::Ptr<engine::Canvas> _canvas;
    engine::Ptr<engine::Image> _blackCoverImage;
    engine::Ptr<UIScreens::TargetMessage> _targetMessage;
    engine::Ptr<UIScreens::LoadingScreen> _loadingScreen;
    engine::Ptr<UIScreens::AScreen> _loseScreen;
    engine::Ptr<UIScreens::AScreen> _winScreen;
    engine::Ptr<engine::GameObject> _customOptionTemplate;
    engine::Ptr<UIScreens::NoInternetConnectionScreen> _noInternetScreen;
    // The connectivity check's public address; the check itself is the engine's simulated one.
    std::string _connectionCheckHost = "https://www.example.com";

    IBase_phaser* _currState = nullptr;
    IBase_phaser* _prevState = nullptr;
    std::vector<Scenario> _phaseScenario;
    std::vector<int> _poolIndexPhaseScenario;
    int _subScenarioIndex = -1;
    int _currIndex = 0;
    std::vector<std::any> _currParams;
    Tolvic::Reference::Ref<int> _ref_MechCounter;
    Tolvic::Reference::Ref<bool> _ref_Randomizer;
    bool _useSaveData = true;
    bool _randomizerOn = false;
    bool _flag_firstEnter = true;
    TessikGameConfig _remoteData;
    bool _flag_phaserClearedFromOneTimePlay = false;
    bool _flag_phaseForceClosed = false;
    std::map<BlockType, bool> _blocksDic;
    std::function<void()> _onConnection;
    std::vector<LevelStructure> _levels_backUp;
    std::vector<LevelStructure> _levels;
    bool _configured = false;    // Init(remoteData) ran
    bool _coverPainted = false;  // the cover was made opaque black once

    std::unique_ptr<States::LoadingScreen> _loadingState;
    std::unique_ptr<States::NormalMode> _normalState;
    std::unique_ptr<States::WinMode> _winState;
    std::unique_ptr<States::LoseMode> _loseState;
};

}  // namespace HyperFramework::Phaser
