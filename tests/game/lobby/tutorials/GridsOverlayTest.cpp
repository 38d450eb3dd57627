/*
 * Drives the GridsTutorial overlay that darkens the lobby and frames one spot at a time while the
 * player unlocks the Mechanical grid. The main test follows the whole path and checks the stored
 * step, the hole and hand, and whether dragging and buying are held at each stage. Two derived
 * fixtures change one condition each, a disabled overlay or a missing price, and show that the
 * lobby is then left alone. Both conditions are set in constructors because Prepare() acts on them
 * before the lobby opens.
 */
#include "tests/support/SetField.h"
#include "tests/game/lobby/tutorials/TutorialFixture.h"

namespace lobbytest {
namespace {

// The Mechanical grid teaches unlocking; its price is there when the lobby opens.
class GridsOverlayTest : public TutorialTest {
protected:
    // State 5 is a finished first-run tutorial, so its hand and its hold on the start button do
    // not mix with the overlay's.
    GridsOverlayTest() { _stored = 5; }
    void Prepare() override {
        TutorialTest::Prepare();
        if (_tokens) engine::PlayerPrefs::SetInt("TokenMechanical", 99);
        // The overlay instance comes with the scene and does not exist yet in Prepare(), so the
        // field is set from the scene-loaded event.
        if (_disable)
            engine::SceneManager::sceneLoaded().AddListener(engine::Delegate<void(engine::Scene, engine::LoadSceneMode)>(
                [](engine::Scene, engine::LoadSceneMode) {
                    ASSERT_TRUE(engine::testing::SetField(*GridsTutorial::Instance(), "_disable", true));
                }));
    }
    static engine::Ptr<GridsTutorial> Overlay() { return GridsTutorial::Instance(); }
    // The path is relative to the overlay's transform and must name an existing child, as the
    // result of Find() is used unchecked.
    static engine::Ptr<engine::Image> Part(const char* path) {
        return Overlay()->transform().Find(path)->gameObject().GetComponent<engine::Image>();
    }
    static bool BuyEnabled() { return BuyButton()->GetComponent<engine::Button>()->IsInteractable(); }
    bool _tokens = true;
    bool _disable = false;
};

// The stored step goes 2, 4, 3 in the course of this test. The numbers are not in running order,
// so code that compares them as progress would go wrong.
TEST_F(GridsOverlayTest, TheOverlayFramesTheSwitcherThenTheUnlockedGridsFirstCellAndStoresEachStep) {
    Wait(0.6f);
    ASSERT_TRUE(Overlay()->IsShow());
    EXPECT_EQ(Stored(GridsTutorial::kStepKey), 2);
    EXPECT_TRUE(Manager()->IsPaused()) << "the lobby stops dragging";
    EXPECT_FALSE(BuyEnabled());
    EXPECT_FALSE(StartShown());
    EXPECT_TRUE(Overlay()->transform().Find("Screen")->gameObject().activeSelf());
    EXPECT_NEAR(Part("Screen/Blackout")->alpha(), 0.9f, 1e-4f);
    EXPECT_FLOAT_EQ(Part("Screen/Hand")->alpha(), 1);
    const auto pivot = Switcher(GridType::Mechanical)->TutorialPivot();
    // A tolerance of 0.01 replaces the default 40 pixels: the hole is placed on a still target and
    // has no frame of lag to excuse.
    EXPECT_TRUE(Near(Part("Screen/Hole")->transform().position(), OnScreen(pivot->position()), 0.01f));
    const auto hole = Part("Screen/Hole")->GetComponent<engine::RectTransform>();
    EXPECT_EQ(hole->sizeDelta(), (engine::Vector2{240, 240}));
    // The hand is placed by an anchor inside the hole, so it goes along when the hole moves to
    // another target.
    EXPECT_EQ(Part("Screen/Hand")->transform().position(),
              Overlay()->transform().Find("Screen/Hole/HandAnchor")->position());

    // Pressing the framed switcher hides the overlay; the grid opens and its first cell is framed.
    ShowGrid(GridType::Mechanical);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(Part("Screen/Blackout")->alpha(), 0);
    Wait(0.5f);
    // By now 0.8 s have passed since the press; the grid is unlocked and the step is stored
    // although the blackout is still invisible.
    ASSERT_EQ(State(GridType::Mechanical)->StateIndex(), 1);
    EXPECT_EQ(Stored(GridsTutorial::kStepKey), 4);
    // The hole has already moved to the present and shrunk from 240 to 180 while nothing of it can
    // be seen, so it is in place when the overlay returns.
    EXPECT_EQ(hole->sizeDelta(), (engine::Vector2{180, 180}));
    const auto present = Grid(GridType::Mechanical)->GetPresent();
    ASSERT_TRUE(present);
    EXPECT_TRUE(Near(Part("Screen/Hole")->transform().position(), OnScreen(present->transform().position()), 0.01f));

    // The new-grid screen closes: the overlay is back, the lobby held again.
    Wait(1.1f);
    const auto screen = engine::FindObjectOfType<Gorvane::Merge::NewGridScreen>();
    screen->transform().Find("Content/Close")->gameObject().GetComponent<engine::Button>()->Press();
    // Time for the screen to close and for the blackout to fade back to 0.9.
    Wait(1.3f);
    EXPECT_EQ(Stored(GridsTutorial::kStepKey), 3);
    EXPECT_NEAR(Part("Screen/Blackout")->alpha(), 0.9f, 1e-4f);
    EXPECT_TRUE(Manager()->IsPaused());
    EXPECT_FALSE(BuyEnabled());

    // The present's lock is pressed: the overlay goes and the lobby is the player's again.
    const auto lock = present->GetLockItem();
    ASSERT_TRUE(lock);
    lock->transform().Find("Button")->gameObject().GetComponent<engine::Button>()->Press();
    Wait(0.3f);
    EXPECT_FLOAT_EQ(Part("Screen/Blackout")->alpha(), 0);
    EXPECT_FALSE(Manager()->IsPaused());
    EXPECT_TRUE(BuyEnabled());
    // Pressing the lock ends the hold but writes no further step.
    EXPECT_EQ(Stored(GridsTutorial::kStepKey), 3);
}

class DisabledGridsOverlayTest : public GridsOverlayTest {
protected:
    // The tokens stay granted, so the disabled flag alone accounts for the overlay's silence.
    DisabledGridsOverlayTest() { _disable = true; }
};

TEST_F(DisabledGridsOverlayTest, ADisabledOverlayStoresNothingAndNeverHoldsTheLobby) {
    Wait(0.6f);
    EXPECT_FALSE(Overlay()->IsShow());
    // -1 is what Stored() gives for a key that was never written, which tells "nothing stored"
    // apart from a stored step.
    EXPECT_EQ(Stored(GridsTutorial::kStepKey), -1);
    EXPECT_FALSE(Manager()->IsPaused());
    EXPECT_TRUE(BuyEnabled());
    EXPECT_FALSE(Overlay()->transform().Find("Screen")->gameObject().activeSelf());
    // Direct calls to the later steps must be ignored too; otherwise they would store a step or
    // hold the lobby with no overlay to let it go.
    Overlay()->ContinueTutor();
    Overlay()->SetCellPosition({0, 0, 0});
    EXPECT_EQ(Stored(GridsTutorial::kStepKey), -1);
}

class QuietGridsOverlayTest : public GridsOverlayTest {
protected:
    // Without the tokens the Mechanical grid has no price waiting, so there is nothing to teach on
    // this visit.
    QuietGridsOverlayTest() { _tokens = false; }
};

TEST_F(QuietGridsOverlayTest, ContinuingWithoutAShowThisVisitDoesNothing) {
    Wait(0.6f);
    // The overlay is ready for use and yet has not been shown: readiness alone must not be enough
    // for ContinueTutor() to act.
    ASSERT_TRUE(Overlay()->Init());
    EXPECT_FALSE(Overlay()->IsShow());
    Overlay()->ContinueTutor();
    // Waits as long as the overlay needs to appear in the main test, so a late fade-in would be
    // noticed.
    Wait(0.6f);
    EXPECT_EQ(Stored(GridsTutorial::kStepKey), -1);
    EXPECT_FALSE(Manager()->IsPaused());
    EXPECT_TRUE(BuyEnabled());
    EXPECT_FLOAT_EQ(Part("Screen/Blackout")->alpha(), 0);
}

}  // namespace
}  // namespace lobbytest
