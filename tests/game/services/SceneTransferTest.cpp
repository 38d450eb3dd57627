/*
 * Follows the overlay that covers the screen, loads a scene and uncovers it again. A transfer
 * fades the blackout in for half a second, starts the load, then keeps the cover up for another
 * half second before fading out. The fixture spawns the overlay and records the index and time of
 * each finished load, and the tests step time around those moments. They also cover requests that
 * overlap, an overlay switched off midway, and a scene that does not exist.
 */
#include "game/services/SceneTransfer.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "game/ui/Loading.h"
#include "tests/framework/screens/ScreensFixture.h"

namespace screens_test {
namespace {

// A build index, the same number the sceneLoaded listener records.
constexpr int kLobby = 2;

class SceneTransferTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        transfer = Spawn<SceneTransfer>("Overlay/SceneTransfer");
        ASSERT_TRUE(transfer);
        blackout = Part<engine::Image>(*transfer, "Blackout");
        hint = Part<engine::Text>(*transfer, "HintText");
        ASSERT_TRUE(blackout && hint);
        // The time is noted when the load finishes, because the second half of the cover is
        // measured from there and not from the request.
        engine::SceneManager::sceneLoaded().AddListener([this](engine::Scene scene, engine::LoadSceneMode) {
            loads.push_back(scene.buildIndex());
            loadedAt = engine::Time::time();
        });
    }

    engine::Ptr<SceneTransfer> transfer;
    engine::Ptr<engine::Image> blackout;
    engine::Ptr<engine::Text> hint;
    std::vector<int> loads;
    float loadedAt = -1;
};

TEST_F(SceneTransferTest, TheCoverIsOpaqueAtHalfASecondAndTheLoadStartsThen) {
    EXPECT_EQ(SceneTransfer::Instance(), transfer);
    const float start = engine::Time::time();
    transfer->TransferToScene(kLobby);
    EXPECT_TRUE(transfer->IsTransferring());
    // Just short of the half second: the cover is not yet opaque, so the load must not have begun.
    Wait(0.45f);
    EXPECT_LT(blackout->alpha(), 1.0f);
    EXPECT_TRUE(loads.empty());
    Wait(0.1f);
    EXPECT_FLOAT_EQ(blackout->alpha(), 1.0f);
    Wait(0.2f);
    ASSERT_EQ(loads, (std::vector<int>{kLobby}));
    EXPECT_GE(loadedAt - start, 0.5f);
    // The overlay survived the load and still covers the screen for half a second after it.
    ASSERT_TRUE(transfer);
    EXPECT_FLOAT_EQ(blackout->alpha(), 1.0f);
    // The transfer counts as over once the scene is loaded, even though the cover is still up.
    EXPECT_FALSE(transfer->IsTransferring());
    // Steps up to a time measured from the load itself, since the Wait above ran on for an unknown
    // part of the hold.
    while (engine::Time::time() - loadedAt < 0.45f)
        Step();
    EXPECT_FLOAT_EQ(blackout->alpha(), 1.0f);
    Wait(0.6f);
    EXPECT_FLOAT_EQ(blackout->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(hint->alpha(), 0.0f);
    EXPECT_FALSE(Part<Gorvane::UI::Loading>(*transfer, "Loading")->IsShown());
}

TEST_F(SceneTransferTest, ATransferDuringALoadIsIgnoredWithAWarning) {
    transfer->TransferToScene(kLobby);
    // Still within the fade in, so a transfer blocks others from its request on and not only from
    // the start of the load.
    Wait(0.3f);
    transfer->TransferToScene(kLobby);
    EXPECT_TRUE(_log.Contains("SceneTransfer: a scene load is already running, transfer to 2 ignored"));
    Wait(3);
    EXPECT_EQ(loads, (std::vector<int>{kLobby}));
    EXPECT_EQ(transfer->CurrentHintIndex(), 1);  // the ignored request did not advance the hints
    // Once the load is done the next transfer goes through.
    transfer->TransferToScene(kLobby);
    Wait(2);
    EXPECT_EQ(loads, (std::vector<int>{kLobby, kLobby}));
}

// Deactivating the overlay while its load runs ends the load routine; the next transfer must still go.
TEST_F(SceneTransferTest, AnOverlayDeactivatedDuringALoadTakesTheNextTransfer) {
    transfer->TransferToScene(kLobby);
    // Stops on the first opaque frame; the limit of 60 steps keeps a fade that never completes
    // from hanging the test.
    for (int i = 0; i < 60 && blackout->alpha() < 1.0f; ++i)
        Step();
    ASSERT_FLOAT_EQ(blackout->alpha(), 1.0f);  // the load starts in this frame
    ASSERT_TRUE(transfer->IsTransferring());
    transfer->gameObject().SetActive(false);
    Wait(1);
    transfer->gameObject().SetActive(true);
    // The interrupted load may or may not have been recorded by now, so the check below counts
    // from here.
    const std::size_t before = loads.size();
    _log.Clear();
    transfer->TransferToScene(kLobby);
    EXPECT_FALSE(_log.Contains("already running"));
    Wait(1.5f);
    EXPECT_EQ(loads.size(), before + 1);
}

TEST_F(SceneTransferTest, EveryShowDisplaysTheNextHint) {
    std::vector<std::string> seen;
    for (int i = 0; i < 6; ++i) {
        transfer->Show(kLobby, false);
        seen.push_back(hint->text());
    }
    ASSERT_NE(seen[0], seen[1]);
    // The index wraps at five: the sixth show repeats the first text, and the counter stands at 6
    // mod 5 = 1.
    EXPECT_EQ(seen[5], seen[0]);  // five hints, then round again
    EXPECT_EQ(transfer->CurrentHintIndex(), 1);
}

TEST_F(SceneTransferTest, AShowWithoutTransferStaysUntilHidden) {
    // With false the overlay only covers the screen; no load follows and nothing takes the cover
    // away until Hide.
    transfer->Show(kLobby, false);
    Wait(3);
    EXPECT_TRUE(loads.empty());
    EXPECT_FALSE(transfer->IsTransferring());
    EXPECT_FLOAT_EQ(blackout->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Part<engine::Image>(*transfer, "Player")->alpha(), 1.0f);
    transfer->Hide();
    Wait(0.6f);
    EXPECT_FLOAT_EQ(blackout->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Part<engine::Image>(*transfer, "Player")->alpha(), 0.0f);
}

TEST_F(SceneTransferTest, AnEmptyHintListSkipsTheHints) {
    // A component on its own object, without the hints or child graphics of the spawned overlay;
    // Show and Hide must cope and log no problem.
    auto bare = engine::GameObject::Create("Bare")->AddComponent<SceneTransfer>();
    bare->Show(kLobby, false);
    bare->Show(kLobby, false);
    bare->Hide();
    Wait(1);
    EXPECT_EQ(bare->CurrentHintIndex(), 0);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(SceneTransferTest, AnUnknownSceneUncoversTheScreen) {
    // The index has no scene, so the transfer has to end by itself and fade out, or the player
    // would stay behind a black screen.
    transfer->TransferToScene(99);
    Wait(1.5f);
    EXPECT_FALSE(transfer->IsTransferring());
    EXPECT_FLOAT_EQ(blackout->alpha(), 0.0f);
    EXPECT_TRUE(loads.empty());
}

}  // namespace
}  // namespace screens_test
