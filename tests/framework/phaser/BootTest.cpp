// The run a new user sees, on the repository's own data: boot, profile, remote configuration, the
// saved level launched into the lobby.
#include <string>

#include "engine/core/Time.h"
#include "engine/platform/DebugPanel.h"
#include "engine/platform/Tessik.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Selectable.h"
#include "framework/debug/DebugTypes.h"
#include "framework/debug/OptionsCtrl.h"
#include "framework/debug/UIOptions.h"
#include "framework/phaser/PhaserObj.h"
#include "framework/phaser/PhaserTypes.h"
#include "framework/phaser/states/NormalMode.h"
#include "framework/playerdata/ProfManager.h"
#include "framework/screens/LoseScreen.h"
#include "framework/screens/ScreensTypes.h"
#include "framework/screens/WinScreen.h"
#include "game/GameTypes.h"
#include "game/services/ServicesTypes.h"
#include "game/services/TessikApp.h"
#include "tests/support/EngineTest.h"

namespace {

// Does not replace the data directory, so changes to the shipped scenes, level table or remote
// configuration can break these cases. The expected texts, such as the 61 levels, have to follow
// that data.
class GameBootTest : public engine::testing::EngineTest {
protected:
    // The types are registered before any scene is loaded, since scene files name their components
    // by registered type name.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAllTypes();
        HyperFramework::UIScreens::RegisterScreensTypes();
        Gorvane::RegisterServicesTypes();
        HyperFramework::RegisterDebugTypes();
        HyperFramework::RegisterPhaserTypes();
    }
    // Tests the condition before each frame, so one that already holds costs no step, and tests it
    // once more after the last frame. With maxFrames at 2 that is up to three checks around two
    // steps.
    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            Step();
        return done();
    }
};

TEST_F(GameBootTest, AFreshInstallBootsIntoTheLobbyWithTheFirstLevel) {
    TessikApp::init();
    engine::SceneManager::LoadScene(0);
    // Build index 2 is the MergeLobby scene, as the log lines checked further down confirm.
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene().buildIndex() == 2; }, 600));
    auto phaser = engine::FindObjectOfType<HyperFramework::Phaser::PhaserObj>();
    ASSERT_NE(phaser, nullptr);
    // The size is asserted first because the next line reads index 1, where the level's link
    // stands.
    ASSERT_EQ(phaser->currParams().size(), 5u);
    EXPECT_EQ(std::any_cast<std::string>(phaser->currParams()[1]), "Levels/Mix_Geometries/LVL_1");
    // The lobby scene is already active before the sequencer reaches NormalMode, since the start
    // follows the scene load with a delay. The state therefore gets a wait of its own.
    ASSERT_TRUE(StepUntil(
        [&] {
            return dynamic_cast<HyperFramework::Phaser::States::NormalMode*>(phaser->CurrentState()) !=
                   nullptr;
        },
        120));
    Step(120);  // the overlay and the loading screen clear
    for (const char* line :
         {"PHASER: waiting for the remote configuration", "PHASER: remote configuration applied, 61 levels",
          "PHASER: level 1: Levels/Mix_Geometries/LVL_1 (Easy)",
          "PHASER: loading the MergeLobby scene (build index 2)",
          "PHASER: scene MergeLobby loaded; scene start with 5 level parameters, start in 1 s"})
        EXPECT_TRUE(_log.Contains(line)) << line;
    // A warning or an error anywhere in the boot fails the test, even when the expected lines are
    // there, and its text is printed with the failure.
    for (const auto& e : _log.entries())
        EXPECT_EQ(e.type, engine::LogType::Log) << e.condition;
}

// The template's own screens: a loss shows the lose screen and its try-again button replays.
TEST_F(GameBootTest, TheLoseScreenOfTheTemplateReplaysTheLevel) {
    TessikApp::init();
    engine::SceneManager::LoadScene(0);
    // Looked up afresh at each call, because the sequencer does not exist until the loading scenes
    // have brought it up. The wait below checks for null for the same reason.
    auto phaser = [] { return engine::FindObjectOfType<HyperFramework::Phaser::PhaserObj>(); };
    ASSERT_TRUE(StepUntil(
        [&] {
            return phaser() != nullptr && dynamic_cast<HyperFramework::Phaser::States::NormalMode*>(
                                              phaser()->CurrentState()) != nullptr;
        },
        600));
    Step(120);
    // The loss is given straight to the current state, so no level has to be played. The screen
    // must be there as soon as the call returns, as no frame is stepped before the lookup.
    phaser()->CurrentState()->OnLose();
    auto lose = engine::FindObjectOfType<HyperFramework::UIScreens::LoseScreen>();
    ASSERT_NE(lose, nullptr);  // shown
    Step(90);                  // the intro plays
    // Stays null when no child button has the name, and the assertion after the loop then stops
    // the test before the press.
    engine::Ptr<engine::Button> tryAgain;
    for (auto& b : lose->gameObject().GetComponentsInChildren<engine::Button>())
        if (b->gameObject().name() == "TryAgain") tryAgain = b;
    ASSERT_NE(tryAgain, nullptr);
    // The first boot already logged that MergeLobby was loaded. Without clearing, the wait below
    // would be satisfied at once by that old line.
    _log.Clear();
    tryAgain->Press();
    ASSERT_TRUE(StepUntil([&] { return _log.Contains("PHASER: scene MergeLobby loaded"); }, 300));
    // Still level 1: a loss replays the row and does not move on.
    EXPECT_TRUE(_log.Contains("PHASER: level 1: Levels/Mix_Geometries/LVL_1 (Easy)"));
    EXPECT_NE(dynamic_cast<HyperFramework::Phaser::States::NormalMode*>(phaser()->CurrentState()), nullptr);
    // The same screen object outlives the reload of the lobby, so the handle is still good here;
    // the screen is merely hidden.
    EXPECT_FALSE(lose->gameObject().activeInHierarchy());
}

// The template's win screen: its continue (once the reward button was used before) launches row 2.
TEST_F(GameBootTest, TheWinScreenOfTheTemplateLaunchesTheNextLevel) {
    // Counts as an earlier use of the reward button. It is stored before the boot so that the win
    // screen finds it when it opens and offers Continue.
    engine::PlayerPrefs::SetInt("FinalRewardTap", 1);
    TessikApp::init();
    engine::SceneManager::LoadScene(0);
    auto phaser = [] { return engine::FindObjectOfType<HyperFramework::Phaser::PhaserObj>(); };
    ASSERT_TRUE(StepUntil(
        [&] {
            return phaser() != nullptr && dynamic_cast<HyperFramework::Phaser::States::NormalMode*>(
                                              phaser()->CurrentState()) != nullptr;
        },
        600));
    Step(120);
    phaser()->CurrentState()->OnWin();
    auto win = engine::FindObjectOfType<HyperFramework::UIScreens::WinScreen>();
    ASSERT_NE(win, nullptr);
    Step(90);
    engine::Ptr<engine::Button> next;
    for (auto& b : win->gameObject().GetComponentsInChildren<engine::Button>())
        if (b->gameObject().name() == "Continue") next = b;
    ASSERT_NE(next, nullptr);
    // Checked before the press, so that a locked button is reported as such and not as a scene
    // that never loaded.
    ASSERT_TRUE(next->IsInteractable());
    _log.Clear();
    next->Press();
    ASSERT_TRUE(StepUntil([&] { return _log.Contains("PHASER: scene MergeLobby loaded"); }, 300));
    EXPECT_TRUE(_log.Contains("PHASER: level 2: Levels/Mix_Geometries/LVL_2 (Easy)"));
    // The fresh profile launched level 1, and one win takes the count to 2, in step with the level
    // 2 that was just launched.
    EXPECT_EQ(HyperFramework::PlayerData::ProfManager::Instance().DataGameProgress.MechanicPassCount, 2);
    for (const auto& e : _log.entries())
        EXPECT_EQ(e.type, engine::LogType::Log) << e.condition;
}

TEST_F(GameBootTest, WithTheDebugPackageTheSequencerBringsUpItsOptionsPanel) {
    // Switched on before the boot, because the sequencer brings up its options panel while it
    // starts.
    engine::DebugPanel::Instance().SetEnabled(true);
    TessikApp::init();
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene().buildIndex() == 2; }, 600));
    Step(120);
    auto panel = HyperFramework::CustomOptions::UIOptions::Instance().Controller();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->registeredOptions().contains("SAVED DATA"));
    EXPECT_TRUE(panel->registeredOptions().contains("Unique levels"));
    EXPECT_NE(engine::DebugPanel::Instance().Find("Default", "CUSTOM OPTIONS"), nullptr);
    for (const auto& e : _log.entries())
        EXPECT_EQ(e.type, engine::LogType::Log) << e.condition;
}

}  // namespace
