// The sequencer's states as the scene modules drive them.
#include "framework/phaser/ABase_phaser.h"

#include "engine/core/GameObject.h"
#include "engine/platform/DebugPanel.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "foundation/DispatchedType.h"
#include "foundation/observer/ERespond.h"
#include "framework/debug/OptBtns.h"
#include "framework/debug/OptNum.h"
#include "framework/debug/Option.h"
#include "framework/debug/OptionsCtrl.h"
#include "framework/debug/UIOptions.h"
#include "framework/phaser/components/AStopper.h"
#include "framework/phaser/states/LoadingScreen.h"
#include "framework/phaser/states/LoseMode.h"
#include "framework/phaser/states/NormalMode.h"
#include "framework/phaser/states/WinMode.h"
#include "framework/playerdata/ProfManager.h"
#include "tests/framework/phaser/PhaserFixture.h"

namespace phasertest {
namespace {

using HyperFramework::Modules::EndModuleType;
using HyperFramework::PlayerData::ProfManager;
namespace States = HyperFramework::Phaser::States;
using StopperPtr = engine::Ptr<HyperFramework::Phaser::Components::AStopper>;
namespace Types = HyperFramework::CustomOptions::Types;

// Adds nothing of its own: the test attaches it to an object and calls the OnEnd it inherits.
class Stopper : public HyperFramework::Phaser::Components::AStopper {};

// True when the current state is an S or derives from it; having no current state gives false.
template <class S>
bool In(const engine::Ptr<HyperFramework::Phaser::PhaserObj>& p) {
    return dynamic_cast<S*>(p->CurrentState()) != nullptr;
}

using PhaserStatesTest = PhaserFixture;

TEST_F(PhaserStatesTest, AWinWithAStopperWaitsForTheStopperBeforeTheNextLevel) {
    Boot();
    EnterGame();
    auto stopper = engine::GameObject::Create("Stopper")->AddComponent<Stopper>();
    // The stopper's listeners are read after the next lobby has loaded, so its object must outlive
    // the game scene.
    engine::DontDestroyOnLoad(&stopper->gameObject());
    Game()->EndScene(EndModuleType::Win, StopperPtr(stopper.get()));
    ASSERT_TRUE(In<States::WinMode>(phaser()));
    EXPECT_FALSE(stopper->gameObject().activeSelf());  // hidden while the win screen is up
    ASSERT_EQ(WinScreen()->shown.size(), 1u);
    // The screen receives the pass count alone; the stopper is not handed on to it.
    EXPECT_EQ(WinScreen()->shown[0].size(), 1u);

    const int before = LobbyInits();
    // The answer does not end the win here. It brings the stopper back and starts a second wait,
    // which only the stopper can finish.
    WinScreen()->Answer(1);
    EXPECT_TRUE(stopper->gameObject().activeSelf());
    Step(30);
    EXPECT_EQ(LobbyInits(), before);  // nothing launched yet
    EXPECT_TRUE(In<States::WinMode>(phaser()));

    // The change to the normal state happens within this call, so it is checked without stepping a
    // frame; the launch follows over later frames.
    stopper->OnEnd();
    EXPECT_TRUE(In<States::NormalMode>(phaser()));
    ASSERT_TRUE(StepUntil([&] { return LobbyInits() > before; }));
    EXPECT_EQ(LobbyLevel(), "Levels/Mix_Geometries/LVL_2");
    // The sequencer no longer listens, so a later end of this stopper could not launch another
    // level through it.
    EXPECT_TRUE(stopper->EventListener().empty());
}

TEST_F(PhaserStatesTest, AnyEndReportOfTheWinScreenEndsTheWin) {
    Boot();
    EnterGame();
    // With an empty stopper the next level follows the screen's answer directly.
    Game()->EndScene(EndModuleType::Win, StopperPtr());
    const int before = LobbyInits();
    // Only the arrival of the answer matters, so a payload of an unrelated type must work as well
    // as a number.
    WinScreen()->Answer(std::string("whatever"));
    ASSERT_TRUE(StepUntil([&] { return LobbyInits() > before; }));
    EXPECT_EQ(LobbyLevel(), "Levels/Mix_Geometries/LVL_2");
    EXPECT_TRUE(WinScreen()->EventListener().empty());  // unsubscribed on leaving
}

// A win with extra data used to change no state and leave the player in the finished scene.
TEST_F(PhaserStatesTest, AWinWithDataIsReportedAndPlayedAsAPlainWin) {
    Boot();
    EnterGame();
    // The extra 3 is dropped: the screen must still be shown with the pass count 1, and its answer
    // must lead on as after any win.
    Game()->EndScene(EndModuleType::Win, Tolvic::Observer::Pack{3});
    EXPECT_TRUE(_log.Contains("PHASER: a win with extra data is not supported; played as a plain win"));
    ASSERT_TRUE(In<States::WinMode>(phaser()));
    ASSERT_EQ(WinScreen()->shown.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(WinScreen()->shown[0].at(0)), 1);
    const int before = LobbyInits();
    WinScreen()->Answer(1);
    ASSERT_TRUE(StepUntil([&] { return LobbyInits() > before; }));
    EXPECT_EQ(LobbyLevel(), "Levels/Mix_Geometries/LVL_2");
}

TEST_F(PhaserStatesTest, AWinWithDataThatIsNotAPackIsReportedAndPlayedAsAPlainWin) {
    Boot();
    EnterGame();
    // Dispatched by hand because EndScene is given its extra data as a pack, while here a bare 5
    // follows the end type.
    Game()->DispatchEvent(Tolvic::Observer::ERespond(DispatchedType::Process_End_Finish,
                                                     Tolvic::Observer::Pack{EndModuleType::Win, 5}));
    EXPECT_TRUE(_log.Contains("PHASER: a win came with data that is not a pack; played as a plain win"));
    EXPECT_TRUE(In<States::WinMode>(phaser()));
    EXPECT_EQ(WinScreen()->shown.size(), 1u);
}

TEST_F(PhaserStatesTest, ReportsOutsideTheirStateAreIgnored) {
    Boot();
    // Still loading: a win changes nothing.
    ASSERT_FALSE(In<States::NormalMode>(phaser()));
    // The lobby has its parameters but the start delay still runs, so the sequencer has not
    // reached the state that takes a win.
    Lobby()->EndScene(EndModuleType::Win, StopperPtr());
    EXPECT_TRUE(WinScreen()->shown.empty());
    // Waits for the normal state, so the loss that follows is taken, unlike the win above.
    EnterGame();
    Game()->EndScene(EndModuleType::Lose, StopperPtr());
    ASSERT_TRUE(In<States::LoseMode>(phaser()));
    // The lose state ignores a second report (the module is no longer listened to).
    Game()->EndScene(EndModuleType::Win, StopperPtr());
    EXPECT_TRUE(In<States::LoseMode>(phaser()));
    EXPECT_TRUE(WinScreen()->shown.empty());
}

TEST_F(PhaserStatesTest, OnlyTheWinStateTakesParameters) {
    Boot();
    EnterGame();
    // Enters the normal state directly with a pack, which it answers with a log line.
    phaser()->CurrentState()->Enable(Tolvic::Observer::Pack{1});
    EXPECT_TRUE(_log.Contains("NormalMode: entering with parameters is not implemented"));
}

TEST_F(PhaserStatesTest, AQueuedCallRunsOnceOnTheNextTick) {
    Boot();
    int calls = 0;
    auto* state = phaser()->CurrentState();
    // The state holds one call at a time. This one is replaced before any frame runs, so neither
    // its 1 nor the nested 100 may reach the total.
    state->PreformOnceUpdateCall([&] {
        ++calls;
        state->PreformOnceUpdateCall([&] { calls += 100; });  // dropped with the queue
    });
    state->PreformOnceUpdateCall([&] { calls += 10; });  // replaces the first
    Step(3);
    // Exactly 10: a larger sum would mean that the replaced call ran too, or, at 30, that the
    // second ran on each of the three frames.
    EXPECT_EQ(calls, 10);
}

// The same game with the debug panel turned on, which adds the custom options and keeps the level
// order unshuffled.
class PhaserDebugTest : public PhaserFixture {
protected:
    // Set in the constructor because GoogleTest calls SetUp after it, so the flag is already there
    // when the game is prepared.
    PhaserDebugTest() { _debugPanel = true; }
};

TEST_F(PhaserDebugTest, TheDebugPackageGetsCustomOptionsAndTheOrderIsNeverShuffled) {
    Boot();
    EXPECT_NE(engine::DebugPanel::Instance().Find("Default", "CUSTOM OPTIONS"), nullptr);
    EXPECT_FALSE(phaser()->randomizerOn());
    // Shown first, so that finding it hidden after the invocation proves that opening the options
    // closed it.
    engine::DebugPanel::Instance().ShowPanel();
    ASSERT_TRUE(engine::DebugPanel::Instance().Invoke("Default", "CUSTOM OPTIONS"));
    EXPECT_FALSE(engine::DebugPanel::Instance().isPanelVisible());
    EXPECT_EQ(engine::FindObjectOfType<engine::Canvas>()->sortingOrder(), 200);
}

TEST_F(PhaserDebugTest, TheOptionsPanelOffersUniqueLevelsAndSavedData) {
    Boot();
    auto panel = HyperFramework::CustomOptions::UIOptions::Instance().Controller();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject().activeSelf());  // hidden until opened
    ASSERT_TRUE(engine::DebugPanel::Instance().Invoke("Default", "CUSTOM OPTIONS"));
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_TRUE(panel->registeredOptions().contains("SAVED DATA"));
    ASSERT_TRUE(panel->registeredOptions().contains("Unique levels"));

    // "LOAD" launches the chosen pool position.
    auto picker = panel->registeredOptions()
                      .at("Unique levels")
                      ->gameObject()
                      .GetComponentInChildren<Types::OptNum>(true);
    ASSERT_NE(picker, nullptr);
    // Positions count from 0, so the last of the 61 rows is 60.
    EXPECT_EQ(picker->label()->text(), "Indexes (max: 60)");
    Settle();
    // Three presses move the choice from 0 to 3, which is the fourth row, LVL_4_Boss.
    for (int i = 0; i < 3; ++i)
        picker->rightBtn()->Press();
    // Read before the press, so a lobby start caused by it cannot be missed.
    const int before = LobbyInits();
    picker->applyBtn()->Press();
    ASSERT_TRUE(StepUntil([&] { return LobbyInits() > before; }));
    EXPECT_EQ(LobbyLevel(), "Levels/Mix_Geometries/LVL_4_Boss");
    EXPECT_EQ(phaser()->currIndex(), 3);
}

TEST_F(PhaserDebugTest, DeleteRewritesTheProfileClearsTheSettingsAndRestartsAtTheFirstRow) {
    // Rows 1, 2, 20 and 21: the first two are played only in the first pass, the others come round
    // again.
    SetLevelsIndex(R"({"Indexes":[0,1,19,20]})");
    Boot();
    for (int i = 0; i < 5; ++i)
        PassLevel();  // into the second pass: rows 1 and 2 are gone
    // The fourth pass ended the list of four and dropped rows 1 and 2, and the fifth was played
    // from the two that remain.
    ASSERT_EQ(phaser()->levels().size(), 2u);
    // A setting stored outside the profile, to show that the button clears these as well.
    engine::PlayerPrefs::SetInt("DNACount", 500);
    Settle();
    const int before = LobbyInits();
    auto panel = HyperFramework::CustomOptions::UIOptions::Instance().Controller();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(engine::DebugPanel::Instance().Invoke("Default", "CUSTOM OPTIONS"));
    auto row = panel->registeredOptions()
                   .at("SAVED DATA")
                   ->gameObject()
                   .GetComponentInChildren<Types::OptBtns>(true);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->buttons().size(), 1u);
    ASSERT_NE(row->buttons()[0], nullptr);
    // Unlike the DeleteSaves end of a scene, the button does not quit: the game goes on with a new
    // lobby, which is waited for.
    row->buttons()[0]->Press();  // "DELETE"
    ASSERT_TRUE(StepUntil([&] { return LobbyInits() > before; }));
    EXPECT_EQ(LobbyLevel(), "Levels/Mix_Geometries/LVL_1");
    EXPECT_EQ(LobbyPassCount(), 1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("DNACount"));
    EXPECT_EQ(phaser()->levels().size(), 4u);  // the remote selection as it came
    ProfManager::Instance().Initialize();
    // A reference into the singleton, filled by the Initialize just above, so these are the stored
    // values.
    const auto& saved = ProfManager::Instance().DataGameProgress;
    EXPECT_EQ(saved.MechanicPassCount, 1);
    // The flag marks a finished first pass. It must be off again, or the next start would drop the
    // one-time rows.
    EXPECT_FALSE(saved.ScenarioRandomizer);
    // The rewritten profile has all 11 buckets, as a new one does.
    EXPECT_EQ(saved.SavedData.size(), 11u);
    // The one-time rows go again at the end of the new first pass.
    for (int i = 0; i < 4; ++i)
        PassLevel();
    // Four passes play rows 1, 2, 20 and 21 once more, and the end of that pass leaves the two
    // reusable rows.
    EXPECT_EQ(phaser()->levels().size(), 2u);
}

// A scene that ends before the sequencer has left its loading state has nowhere to go; the drop is
// logged so a stuck scene can be told apart from a quiet one.
TEST_F(PhaserStatesTest, AnEndTheCurrentStateCannotTakeIsLoggedAndDropped) {
    Boot();
    ASSERT_TRUE(In<States::LoadingScreen>(phaser()));  // the first start waits a second
    // Boot has logged its own lines; clearing them lets the count of one warning stand for the
    // dropped report alone.
    _log.Clear();
    Lobby()->EndScene(EndModuleType::Win, StopperPtr());
    EXPECT_TRUE(In<States::LoadingScreen>(phaser()));
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 1);
    // Only the beginning of the message is compared, so the name of the state that follows is left
    // open.
    EXPECT_TRUE(_log.Contains("PHASER: a win reported in the state"));
    EXPECT_TRUE(WinScreen()->shown.empty());
}

}  // namespace
}  // namespace phasertest
