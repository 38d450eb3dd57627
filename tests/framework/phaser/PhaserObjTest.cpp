/*
 * Runs the sequencer in the fixture's small game and checks how each way of ending a scene changes
 * the next level, the pass count and the saved profile. The usual path is to boot, end a scene
 * through its module or through the answer of a screen, step frames until the lobby has been
 * started again, and read the parameters it received. The profile manager, the SDK's logs of
 * events and adverts and the engine clock are global, so expectations depend on what ran earlier
 * in the same test. A scene end counts only in a state that takes it, which is why tests settle
 * the sequencer before they end a lobby.
 */
#include "framework/phaser/PhaserObj.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Connectivity.h"
#include "engine/platform/Tessik.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Graphic.h"
#include "foundation/DispatchedType.h"
#include "foundation/observer/ERespond.h"
#include "framework/phaser/DifficultyLevelType.h"
#include "framework/phaser/states/LoadingScreen.h"
#include "framework/phaser/states/NormalMode.h"
#include "framework/playerdata/ProfManager.h"
#include "tests/framework/phaser/PhaserFixture.h"

namespace phasertest {
namespace {

using HyperFramework::Modules::EndModuleType;
using HyperFramework::Phaser::PhaserObj;
using HyperFramework::PlayerData::ProfManager;
namespace States = HyperFramework::Phaser::States;

// The name must match exactly, while args may stand anywhere in the event's argument text. Empty
// args leave the name as the only condition.
int Count(const engine::RecentLog<TessikEvent>& events, std::string_view name, std::string_view args = {}) {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const TessikEvent& e) {
        return e.name == name && (args.empty() || e.args.find(args) != std::string::npos);
    }));
}

// Kind and placement must both match, so another kind of advert at the same placement is not
// counted.
int Interstitials(std::string_view placement) {
    const auto& ads = Tessik::adRequests();
    return static_cast<int>(std::count_if(ads.begin(), ads.end(), [&](const TessikAdRequest& a) {
        return a.kind == "interstitial" && a.placement == placement;
    }));
}

// The profile as the next run would read it.
HyperFramework::PlayerData::UserData Reloaded() {
    // Initializing the singleton again replaces the progress held in memory with what was stored,
    // so a change that was not saved shows up here as a difference.
    ProfManager::Instance().Initialize();
    // Returned by value: the caller's copy stays as it was read even when the singleton changes
    // later.
    return ProfManager::Instance().DataGameProgress;
}

using PhaserObjTest = PhaserFixture;

TEST_F(PhaserObjTest, FreshProfileWaitsForTheSdkThenLaunchesRowOneIntoTheLobby) {
    Boot();
    auto lobby = Lobby();
    ASSERT_NE(lobby, nullptr);
    // The positions are fixed: pass count, template path, difficulty, SDK configuration, a list
    // that is empty here, and the seconds the start waits. The size is asserted first because the
    // reads below index up to 5.
    ASSERT_EQ(lobby->params.size(), 6u);
    EXPECT_EQ(std::any_cast<int>(lobby->params[0]), 1);
    EXPECT_EQ(std::any_cast<std::string>(lobby->params[1]), "Levels/Mix_Geometries/LVL_1");
    EXPECT_EQ(std::any_cast<DifficultyLevelType>(lobby->params[2]), DifficultyLevelType::Easy);
    EXPECT_NE(std::any_cast<TessikGameConfig>(&lobby->params[3]), nullptr);
    EXPECT_TRUE(std::any_cast<std::vector<std::any>>(lobby->params[4]).empty());
    EXPECT_FLOAT_EQ(std::any_cast<float>(lobby->params[5]), 1.0f);
    // Checked at once (not ready after 0.5 s of delay), then a second later.
    EXPECT_GE(engine::Time::time(), 1.0f);
    EXPECT_EQ(Count(Tessik::trackedEvents(), "trackApplicationLoaded"), 1);
    // The configuration's Indexes list is empty, which selects nothing and so leaves all 61 rows
    // in the pool.
    EXPECT_EQ(phaser()->pool().size(), 61u);
    EXPECT_EQ(phaser()->currIndex(), 0);

    // The loading state holds for the start delay, then hands over.
    EXPECT_NE(dynamic_cast<States::LoadingScreen*>(phaser()->CurrentState()), nullptr);
    // Thirty frames are too few for the delay of 1.0 given as the last parameter, so the loading
    // state must still be current; the next 60 frames must be enough to leave it.
    Step(30);
    EXPECT_NE(dynamic_cast<States::LoadingScreen*>(phaser()->CurrentState()), nullptr);
    ASSERT_TRUE(StepUntil(
        [&] { return dynamic_cast<States::NormalMode*>(phaser()->CurrentState()) != nullptr; }, 60));
    // Launching a level and entering the normal state count nothing: the count starts at 1 and
    // moves when a level is passed.
    EXPECT_EQ(ProfManager::Instance().DataGameProgress.MechanicPassCount, 1);

    // Each line is looked up by itself, so their order in the log is not checked.
    for (const char* line :
         {"PHASER: waiting for the remote configuration", "PHASER: remote configuration applied",
          "PHASER: level 1: Levels/Mix_Geometries/LVL_1 (Easy)", "PHASER: loading the MergeLobby scene",
          "PHASER: scene MergeLobby loaded"})
        EXPECT_TRUE(_log.Contains(line)) << line;
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(PhaserObjTest, AReadySdkIsSeenAtOnceWithoutWaitingASecond) {
    // Has to be set before Boot, which starts the SDK; the fixture's own value is half a second.
    _sdkDelay = 0;
    Boot();
    EXPECT_LT(engine::Time::time(), 1.0f);  // the overlay's cover fade and the load only
    EXPECT_EQ(std::any_cast<TessikGameConfig>(Lobby()->params[3]).levels_index, R"({"Indexes":[]})");
}

TEST_F(PhaserObjTest, CoverStartsBlackAndFadesOnLaunch) {
    Boot();
    auto cover = engine::FindObjectOfType<engine::Image>();
    ASSERT_NE(cover, nullptr);
    // Boot returns when the lobby has its parameters, and by then the fade has already run for
    // some frames. Only alpha moves, so the colour stays black.
    EXPECT_LT(cover->color().a, 1.0f);  // fading at 1.2 alpha per second
    EXPECT_EQ(cover->color().r, 0.0f);
}

// With the SDK ready at once the first launch fades the cover before the sequencer's first frame: the
// fade still starts from opaque black, whatever colour the template gave the cover.
TEST_F(PhaserObjTest, TheCoverIsOpaqueBlackThenFadedWhenTheSdkIsReadyAtOnce) {
    // The template itself is changed before the start scene makes a sequencer from it. A cover
    // that kept this half-transparent white would show red 1 and alpha 0.5 after the first frame
    // and fail the checks below.
    auto prototype = engine::Resources::Load<engine::GameObject>("Phaser");
    ASSERT_TRUE(prototype);
    prototype->transform()
        .Find("Canvas/Cover")
        ->gameObject()
        .GetComponent<engine::Image>()
        ->SetColor(engine::Color{1, 1, 1, 0.5f});
    // Started by hand, since Boot would return only after the lobby had started, too late to see
    // the first frame. The delay is set before init so that the configuration is ready at once.
    Tessik::SetRemoteConfigDelay(0);
    Tessik::init(TessikConfig{});
    engine::SceneManager::LoadScene(0);
    // A single frame, so that the fade has hardly begun: at 1.2 alpha per second a frame of 1/60
    // second takes 0.02 and leaves 0.98.
    Step();
    auto cover = phaser()->transform().Find("Canvas/Cover")->gameObject().GetComponent<engine::Image>();
    const engine::Color first = cover->color();
    EXPECT_EQ(first.r, 0.0f);
    EXPECT_EQ(first.g, 0.0f);
    EXPECT_EQ(first.b, 0.0f);
    EXPECT_GT(first.a, 0.9f) << "the fade starts from opaque";
    ASSERT_TRUE(StepUntil([this] { return LobbyInits() > 0; }));
    const engine::Color later = cover->color();
    EXPECT_EQ(later.r, 0.0f);
    EXPECT_LT(later.a, first.a);
}

TEST_F(PhaserObjTest, WinMovesToTheNextRowAndSavesIt) {
    Boot();
    EnterGame();
    auto game = Game();
    ASSERT_EQ(game->params.size(), 6u);
    EXPECT_FLOAT_EQ(std::any_cast<float>(game->params[5]), 0.0f);  // only the first start waits
    EXPECT_EQ(std::any_cast<std::string>(game->params[1]), "Levels/Mix_Geometries/LVL_1");

    WinLevel();
    ASSERT_EQ(WinScreen()->shown.size(), 1u);
    // The win screen shows the count of the level just finished, 1, while the lobby started after
    // it already receives 2.
    EXPECT_EQ(std::any_cast<int>(WinScreen()->shown[0].at(0)), 1);
    EXPECT_EQ(LobbyLevel(), "Levels/Mix_Geometries/LVL_2");
    EXPECT_EQ(LobbyPassCount(), 2);
    EXPECT_EQ(Interstitials("levelPassed"), 1);
    const auto saved = Reloaded();
    // The saved index is a pool position counted from 0, so 1 is the second row, LVL_2. The pass
    // count starts at 1, so one win makes it 2.
    EXPECT_EQ(saved.IndexOfCurrectMechanicPlayed, 1);
    EXPECT_EQ(saved.MechanicPassCount, 2);

    // A second win shows the pass count of its own time.
    EnterGame();
    WinLevel();
    EXPECT_EQ(std::any_cast<int>(WinScreen()->shown.at(1).at(0)), 2);
    EXPECT_EQ(LobbyLevel(), "Levels/Mix_Geometries/LVL_3");
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(PhaserObjTest, EitherLoseAnswerReplaysTheLevelWithoutCounting) {
    Boot();
    // Both answers are given in one run, so the second round also shows that the first loss left
    // position and count alone.
    for (int answer : {0, 1}) {
        EnterGame();
        LoseLevel(answer);
        EXPECT_EQ(LobbyLevel(), "Levels/Mix_Geometries/LVL_1") << answer;
        EXPECT_EQ(LobbyPassCount(), 1) << answer;
        // The screen keeps every showing of both rounds, so the last one belongs to this answer.
        EXPECT_EQ(std::any_cast<int>(LoseScreen()->shown.back().at(0)), 1);
    }
    EXPECT_EQ(Reloaded().IndexOfCurrectMechanicPlayed, 0);
    EXPECT_EQ(_log.Problems(), 0);
}

// Any other answer used to leave the player in the finished scene.
TEST_F(PhaserObjTest, AnOddLoseAnswerIsReportedAndReplaysTheLevel) {
    Boot();
    // A number out of range, a text that only looks like a valid answer, and no value at all. A
    // plain any_cast to int would throw on the last two.
    const std::any answers[] = {2, std::string("1"), std::any()};
    for (const std::any& answer : answers) {
        EnterGame();
        // Cleared after the game scene is entered, so the single error expected below can only
        // come from this round's answer.
        _log.Clear();
        LoseLevel(answer);
        EXPECT_EQ(LobbyLevel(), "Levels/Mix_Geometries/LVL_1");
        EXPECT_TRUE(
            _log.Contains("PHASER: the lose screen answered neither 0 nor 1; the level is played again"));
        EXPECT_EQ(_log.Count(engine::LogType::Error), 1);
        // Each round, the last included, must bring the sequencer back to its normal state with
        // the replayed level running.
        ASSERT_TRUE(StepUntil(
            [&] { return dynamic_cast<States::NormalMode*>(phaser()->CurrentState()) != nullptr; }));
    }
}

TEST_F(PhaserObjTest, RestartPlaysTheSameLevelAgainWithoutCounting) {
    Boot();
    // Moves to the second row first; on the first row a restart could not be told from a return to
    // the beginning of the list.
    PassLevel();
    Settle();
    Lobby()->EndScene(EndModuleType::Restart, engine::Ptr<HyperFramework::Phaser::Components::AStopper>());
    const int before = LobbyInits();
    // The level is LVL_2 before and after a restart, so only a further lobby start proves that the
    // scene was really played again.
    ASSERT_TRUE(StepUntil([&] { return LobbyInits() > before; }));
    EXPECT_EQ(LobbyLevel(), "Levels/Mix_Geometries/LVL_2");
    EXPECT_EQ(LobbyPassCount(), 2);
}

TEST_F(PhaserObjTest, LoadPrevLevelStepsBackAndLowersTheCountButNeverBelowTheFirstPosition) {
    Boot();
    // At position 0: stays, count unchanged.
    Settle();
    int before = LobbyInits();
    Lobby()->EndScene(EndModuleType::LoadPrevLevel,
                      engine::Ptr<HyperFramework::Phaser::Components::AStopper>());
    // At position 0 both the level and the count stay the same, so the new start is the only sign
    // that the request was carried out.
    ASSERT_TRUE(StepUntil([&] { return LobbyInits() > before; }));
    EXPECT_EQ(LobbyLevel(), "Levels/Mix_Geometries/LVL_1");
    EXPECT_EQ(LobbyPassCount(), 1);

    PassLevel();
    PassLevel();
    // Two passes lead to position 2 with count 3. One step back gives position 1, which is LVL_2,
    // and count 2.
    ASSERT_EQ(LobbyLevel(), "Levels/Mix_Geometries/LVL_3");
    Settle();
    before = LobbyInits();
    Lobby()->EndScene(EndModuleType::LoadPrevLevel,
                      engine::Ptr<HyperFramework::Phaser::Components::AStopper>());
    ASSERT_TRUE(StepUntil([&] { return LobbyInits() > before; }));
    EXPECT_EQ(LobbyLevel(), "Levels/Mix_Geometries/LVL_2");
    EXPECT_EQ(LobbyPassCount(), 2);
    // The lowered count must be in the stored profile too, not just in the lobby's parameters.
    EXPECT_EQ(Reloaded().MechanicPassCount, 2);
}

TEST_F(PhaserObjTest, DeleteSavesResetsTheProfileAndQuits) {
    Boot();
    // Puts the profile at position 1 with count 2, so that the reset is visible.
    PassLevel();
    Settle();
    Lobby()->EndScene(EndModuleType::DeleteSaves,
                      engine::Ptr<HyperFramework::Phaser::Components::AStopper>());
    // A quit may show as a request to the engine or as the application's own flag; either will do.
    EXPECT_TRUE(engine().quitRequested() || engine::Application::isQuitting());
    const auto saved = Reloaded();
    // A reset profile equals a fresh one, whose count is 1 and not 0.
    EXPECT_EQ(saved.MechanicPassCount, 1);
    EXPECT_EQ(saved.IndexOfCurrectMechanicPlayed, 0);
}

// A level that ended early (Process_End_Start) is counted then, and not again when its scene ends.
TEST_F(PhaserObjTest, ForcedCloseIsCountedOnce) {
    Boot();
    EnterGame();
    // The module reports the early end while its scene goes on. The count is raised only once the
    // frame is stepped, and it is saved at that moment.
    Game()->DispatchEvent(Tolvic::Observer::ERespond(DispatchedType::Process_End_Start));
    EXPECT_EQ(ProfManager::Instance().DataGameProgress.MechanicPassCount, 1);  // at the end of the frame
    Step();
    EXPECT_EQ(ProfManager::Instance().DataGameProgress.MechanicPassCount, 2);
    EXPECT_EQ(Reloaded().MechanicPassCount, 2);
    // The count has already gone from 1 to 2, so this win moves the position to LVL_2 and leaves
    // the count at 2. The next pass has no early end and raises it to 3.
    WinLevel();
    EXPECT_EQ(LobbyPassCount(), 2);
    EXPECT_EQ(LobbyLevel(), "Levels/Mix_Geometries/LVL_2");
    PassLevel();
    EXPECT_EQ(LobbyPassCount(), 3);  // the flag was cleared
}

TEST_F(PhaserObjTest, GoalTextsReachTheNormalState) {
    Boot();
    EnterGame();
    Game()->DispatchEvent(Tolvic::Observer::ERespond(DispatchedType::PostData, std::string("Eat them all")));
    EXPECT_EQ(_log.Problems(), 0);  // no goal widget in this template: nothing to show, nothing wrong
    // The payload is an int where a text is expected; it must be reported and dropped instead of
    // being cast blindly.
    Game()->DispatchEvent(Tolvic::Observer::ERespond(DispatchedType::PostData, 42));
    EXPECT_TRUE(_log.Contains("PHASER: a module posted a goal that is not a text; ignored"));
}

// The end report's payload is checked before it is read.
TEST_F(PhaserObjTest, AnEndReportWithoutAnEndTypeIsReportedAndDisconnects) {
    Boot();
    EnterGame();
    auto game = Game();
    // Taken before the report, so that one listener fewer afterwards shows the sequencer let go of
    // the module while the others stayed.
    const auto listeners = game->EventListener().size();
    // std::any tells types apart exactly, so the int 1 does not pass for an end type, whatever
    // that type's values are.
    game->DispatchEvent(Tolvic::Observer::ERespond(DispatchedType::Process_End_Finish, 1));
    EXPECT_TRUE(_log.Contains("PHASER: a scene ended without an end type; nothing follows"));
    EXPECT_EQ(game->EventListener().size(), listeners - 1);
    EXPECT_NE(dynamic_cast<States::NormalMode*>(phaser()->CurrentState()), nullptr);
}

// The advert path of Continue: a watched video goes on, a failed one replays.
TEST_F(PhaserObjTest, ContinueWithAnAdvertGoesOnOnlyWhenTheVideoWasWatched) {
    Boot();
    // Starting at row 1, the watched video leads to row 2, the failed one plays row 2 again, and
    // the next watched one leads to row 3.
    for (const auto& [policy, row] : {std::pair{TessikAdPolicy::Complete, "Levels/Mix_Geometries/LVL_2"},
                                      std::pair{TessikAdPolicy::Fail, "Levels/Mix_Geometries/LVL_2"},
                                      std::pair{TessikAdPolicy::Complete, "Levels/Mix_Geometries/LVL_3"}}) {
        Settle();
        // The policy has to be in place before Continue asks for the video.
        Tessik::SetAdPolicy(policy);
        const int before = LobbyInits();
        phaser()->Continue(true);
        ASSERT_TRUE(StepUntil([&] { return LobbyInits() > before; }));
        EXPECT_EQ(LobbyLevel(), row);
    }
    // One request for each round: the failed video was asked for as well.
    EXPECT_EQ(
        static_cast<int>(std::count_if(Tessik::adRequests().begin(), Tessik::adRequests().end(),
                                       [](const TessikAdRequest& a) { return a.placement == "place"; })),
        3);
}

TEST_F(PhaserObjTest, PauseReasonsAccumulateOnTheTimeScale) {
    Boot();
    auto p = phaser();
    p->Blocks(PhaserObj::BlockType::Focus, true);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Clearing a reason that was never set must not release the time held by Focus.
    p->Blocks(PhaserObj::BlockType::InetConnError, false);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    p->Blocks(PhaserObj::BlockType::Pause, true);
    // Focus goes while Pause is still set, so time stays stopped. It runs again only when the last
    // reason is cleared.
    p->Blocks(PhaserObj::BlockType::Focus, false);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    p->Blocks(PhaserObj::BlockType::Pause, false);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(PhaserObjTest, ConnectivityCheckPausesWhileOfflineAndCallsBackWhenOnline) {
    Boot();
    auto p = phaser();
    EXPECT_EQ(p->connectionCheckHost(), "https://www.example.com");
    int calls = 0;
    engine::Connectivity::SetOnline(false);
    p->CheckInternetConnection([&] { ++calls; });
    // The result comes some frames later, so the block is waited for; the callback must not run
    // while offline.
    ASSERT_TRUE(StepUntil([&] { return p->isBlocked(PhaserObj::BlockType::InetConnError); }, 400));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(_log.Contains("PHASER: checking the connection to https://www.example.com"));

    engine::Connectivity::SetOnline(true);
    // Time is still stopped by the first check, so this one has to finish without scaled time
    // moving on, and then lift the block itself.
    p->CheckInternetConnection([&] { ++calls; });
    ASSERT_TRUE(StepUntil([&] { return calls == 1; }, 10));
    EXPECT_FALSE(p->isBlocked(PhaserObj::BlockType::InetConnError));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace phasertest
