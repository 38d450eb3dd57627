#pragma once
// A small game for the sequencer: a start scene with the entry object, a game scene and a lobby
// scene each holding a test module, and a sequencer template with test screens and the overlay.
#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "foundation/eventsystem/BaseEvent.h"
#include "framework/phaser/PhaserObj.h"
#include "framework/phaser/modules/ASceneModule.h"
#include "framework/screens/AScreen.h"
#include "tests/support/EngineTest.h"

namespace phasertest {

// A scene module that keeps what it was given; tests end its scene as they need.
class TestModule : public HyperFramework::Modules::ASceneModule {
public:
    void InitModule(const std::vector<std::any>& parameters) override;
    // The stream handler, for events of other keys.
    void Hear(const Tolvic::EventSystem::BaseEvent& e) { OnStreamEvent(e); }
    std::vector<std::any> params;
    int inits = 0;

    // Every module's starts, by the build index of its scene: counts and the last parameters.
    static inline std::map<int, int> s_starts;
    static inline std::map<int, std::vector<std::any>> s_lastParams;
};

// A framework screen without art: it records what it was shown with.
class TestScreen : public HyperFramework::UIScreens::AScreen {
public:
    void Activate(const std::vector<std::any>& parameters) override {
        shown.push_back(parameters);
        gameObject().SetActive(true);
    }
    void Deactivate() override { gameObject().SetActive(false); }
    // The player's answer, as the real screens send it.
    void Answer(std::any payload);
    std::vector<std::vector<std::any>> shown;
};

void RegisterTestTypes();

class PhaserFixture : public engine::testing::EngineTest {
protected:
    PhaserFixture();
    std::filesystem::path DataDir() const override { return _data.path(); }
    void SetUp() override;

    // Writes data/remote_config.json with this levels_index text (before Boot).
    void SetLevelsIndex(const std::string& levelsIndex);
    // Starts the SDK and loads the start scene; steps until the first lobby has its parameters.
    void Boot();
    // Steps frames until `done` (at most `maxFrames`); false when it never happened.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600);

    engine::Ptr<HyperFramework::Phaser::PhaserObj> phaser() const;
    // The module of the scene with that build index, when loaded.
    engine::Ptr<TestModule> Module(int buildIndex) const;
    engine::Ptr<TestModule> Lobby() const { return Module(2); }
    engine::Ptr<TestModule> Game() const { return Module(1); }
    engine::Ptr<TestScreen> WinScreen() const;
    engine::Ptr<TestScreen> LoseScreen() const;

    // Steps until the sequencer is in its normal state and the overlay has finished its load.
    void Settle();
    // From a loaded lobby: ends it with Pass and waits for the next lobby's parameters.
    void PassLevel();
    // From a loaded lobby: goes to the game scene and waits until the sequencer is in its normal state.
    void EnterGame();
    // From the game scene: a win answered on the win screen, up to the next lobby.
    void WinLevel();
    // From the game scene: a loss answered with `answer` on the lose screen, up to the next lobby.
    void LoseLevel(std::any answer);

    // The level template path the lobby was last started with.
    std::string LobbyLevel() const;
    int LobbyPassCount() const;
    int LobbyInits() const;

    engine::testing::TempDir _data;
    float _sdkDelay = 0.5f;
    bool _debugPanel = false;
};

}  // namespace phasertest
