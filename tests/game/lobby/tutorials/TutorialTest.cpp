/*
 * Plays through the scripted Tutorial from a fresh profile and from various saved states. The
 * first visit leads from the buy button over a ghost demo of the slot to the start button, and the
 * tests check the hand, the ghost, the saved progress and whether the start button can be pressed
 * at each step. Others cover full-screen screens, finished profiles and demos that lack items or
 * coins. Tests that need another saved state write it and call OpenLobby(), because the fixture
 * has already opened the lobby once by then. The waits rest on the demo's 0.5 s rest and 2 s jump.
 */
#include <limits>

#include "game/services/ResourceType.h"
#include "tests/game/lobby/tutorials/TutorialFixture.h"

namespace lobbytest {
namespace {

// --- the first visit ------------------------------------------------------------------------------

TEST_F(TutorialTest, AFreshProfilePointsAtTheBuyButtonThenFliesTheBoughtItemToItsSlotThenAtStart) {
    Wait(0.4f);
    ASSERT_TRUE(Tut());
    EXPECT_EQ(Tut()->TutorState(), 1);
    EXPECT_FALSE(StartShown()) << "the buy hint keeps the start button away";
    EXPECT_FLOAT_EQ(HandAlpha(), 1);
    EXPECT_EQ(HandAt(), AnchorAt("PurchaseAnchor"));
    EXPECT_FALSE(Tut()->Ghost());

    PressBuy();
    // The stored state and TutorState() are different numbers: after this purchase the profile
    // holds 1 while the running tutorial is at 2.
    EXPECT_EQ(Stored(Tutorial::kStateKey), 1);
    EXPECT_EQ(Stored(Tutorial::kBuyCountKey), 1);
    EXPECT_EQ(Tut()->TutorState(), 2);
    ASSERT_TRUE(Tut()->Ghost());
    const auto item = CellAt(0)->Item();
    ASSERT_TRUE(item);
    // The ghost is a copy with materials of its own: see-through, casting no shadow.
    const auto ghost = Tut()->Ghost().Model();
    // A scene root of its own: parented to the item it would be dragged along with it instead of
    // flying by itself.
    EXPECT_FALSE(ghost->transform().parent());
    for (const auto& renderer : ghost->MeshRenderers()) {
        EXPECT_FALSE(renderer->shadowCasting());
        EXPECT_NE(renderer->sharedMaterial(), item->ModelContainer()->MeshRenderers()[0]->sharedMaterial());
        // It starts fully transparent and on top of the item, so nothing visibly pops up before
        // the fade-in.
        EXPECT_EQ(renderer->sharedMaterial()->GetColor("_BaseColor"), (engine::Color{1, 1, 1, 0}));
    }
    EXPECT_EQ(ghost->transform().position(), item->ModelContainer()->transform().position());

    // 0.5 s of rest, then a 2 s jump to the slot while it fades in; the hand rides on it.
    Wait(0.45f);
    EXPECT_EQ(ghost->transform().position(), item->ModelContainer()->transform().position());
    // 0.45 + 1.6 = 2.05 s in, the ghost is 1.55 s into its jump: already at its full alpha of 0.9
    // but not yet landed.
    Wait(1.6f);
    EXPECT_NEAR(Tut()->Ghost().Alpha(), 0.9f, 1e-4f);
    EXPECT_TRUE(Near(HandAt(), OnScreen(ghost->transform().position())));
    // At 2.55 s the jump, which ends at 2.5 s, is over.
    Wait(0.5f);
    EXPECT_LT(Flat(ghost->transform().position(), SlotAnchor()), 1e-3f);
    // It fades out, comes back to the item and jumps again.
    Wait(1.1f);
    EXPECT_NEAR(Tut()->Ghost().Alpha(), 0, 1e-4f);
    // 3.75 s after the purchase the ghost is in the rest of its second cycle, back at the item;
    // 2.5 s later it must have landed again.
    Wait(0.1f);
    EXPECT_EQ(ghost->transform().position(), item->ModelContainer()->transform().position());
    Wait(2.5f);
    EXPECT_LT(Flat(ghost->transform().position(), SlotAnchor()), 1e-3f) << "every cycle";

    Drag(*CellAt(0), *Slot(PlayerItemType::Hands));
    // The same object is now in the slot, so the item was moved and not replaced by a new one.
    ASSERT_EQ(Slot(PlayerItemType::Hands)->Item(), item);
    EXPECT_EQ(Stored(Tutorial::kStateKey), 2);
    EXPECT_TRUE(StartShown());
    Wait(0.7f);
    EXPECT_EQ(HandAt(), AnchorAt("StartAnchor"));
    EXPECT_FLOAT_EQ(HandAlpha(), 1);
    EXPECT_NEAR(Tut()->Ghost().Alpha(), 0, 1e-4f) << "no ghost hangs over the grid";
}

TEST_F(TutorialTest, DuringTheSlotDemoADropOnACellRestartsItAndADropOnTheSlotShowsTheStartHint) {
    PressBuy();
    // Halfway through the jump, so the item is taken while the ghost is visible and moving.
    Wait(1.5f);
    const auto ghost = Tut()->Ghost().Model();
    ASSERT_TRUE(ghost);

    // Taking the item: the ghost fades out in 0.25 s and the hand goes.
    Press(At(*CellAt(0)));
    // Enough frames to cover the 0.25 s fade; the hand gets three more to be gone.
    Step(17);
    EXPECT_NEAR(Tut()->Ghost().Alpha(), 0, 1e-4f);
    Step(3);
    EXPECT_FLOAT_EQ(HandAlpha(), 0);
    Move(At(*CellAt(5)));
    Release(At(*CellAt(5)));
    ASSERT_TRUE(CellAt(5)->Item());
    // A drop on another cell moves neither the running state nor the stored one, as the item still
    // has to reach the slot.
    EXPECT_EQ(Tut()->TutorState(), 2);
    EXPECT_EQ(Stored(Tutorial::kStateKey), 1);
    EXPECT_LT(Flat(ghost->transform().position(), CellAt(5)->Item()->ModelContainer()->transform().position()), 0.3f)
        << "the demo starts again from where the item now lies";
    Wait(2.6f);
    EXPECT_LT(Flat(ghost->transform().position(), SlotAnchor()), 1e-3f);
    // Restarting the demo must not release the start button; only the drop on the slot does.
    EXPECT_FALSE(StartShown());

    Drag(*CellAt(5), *Slot(PlayerItemType::Hands));
    EXPECT_EQ(Stored(Tutorial::kStateKey), 2);
    EXPECT_TRUE(StartShown());
}

TEST_F(TutorialTest, AFullScreenScreenHidesTheHandAndShowAndHideWaitUntilItCloses) {
    Wait(0.4f);
    ASSERT_FLOAT_EQ(HandAlpha(), 1);
    const auto canvas = Find("Tutorials")->GetComponent<engine::Canvas>();
    // Raises the service event directly, so the reaction is tested without any real screen being
    // open.
    Services::CallOnShowMergeScreen(true);
    // While a screen is up the canvas is drawn through the hint camera, and it goes back to plain
    // overlay mode once the screen closes.
    EXPECT_EQ(canvas->renderMode(), engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera(), Gorvane::Merge::MergeHintCamera::Instance()->HintCamera());
    Wait(0.4f);
    EXPECT_FLOAT_EQ(HandAlpha(), 0);
    Hand()->Show();
    Wait(0.4f);
    EXPECT_FLOAT_EQ(HandAlpha(), 0) << "a show while the screen is up does nothing";
    // A hide that took effect here would keep the hand away after the screen closes; instead the
    // hand is expected back below without a new Show().
    Hand()->Hide(0);
    EXPECT_FALSE(Hand()->IsHiding()) << "nor does a hide";

    Services::CallOnShowMergeScreen(false);
    EXPECT_EQ(canvas->renderMode(), engine::RenderMode::ScreenSpaceOverlay);
    Wait(0.4f);
    EXPECT_FLOAT_EQ(HandAlpha(), 1);
}

// A hand that never had a target stays out of the screens' business.
TEST_F(TutorialTest, AHandWithoutATargetIgnoresTheScreens) {
    // On a fresh profile no dynamic hint has run, so this hand has not been given a target.
    const auto hints = HandOf("HintHand");
    Services::CallOnShowMergeScreen(true);
    // The event is not even noted. Had it been, closing the screen could bring up a hand that
    // points at nothing.
    EXPECT_FALSE(hints->MergeSceneShown());
    Services::CallOnShowMergeScreen(false);
    Wait(0.4f);
    EXPECT_FLOAT_EQ(HandAlpha(hints), 0);
}

// --- what the profile holds -----------------------------------------------------------------------

class StoredTutorialTest : public TutorialTest, public ::testing::WithParamInterface<int> {
protected:
    // The parameter becomes the saved state before Prepare() writes it.
    StoredTutorialTest() { _stored = GetParam(); }
};

TEST_P(StoredTutorialTest, APastTutorialIsStoredAsOverAndShowsNothing) {
    Wait(0.5f);
    // Whatever value was stored, it is brought to 5, so later code can test for a single number.
    EXPECT_EQ(Stored(Tutorial::kStateKey), 5);
    ASSERT_TRUE(Tut());
    EXPECT_FALSE(Tut()->gameObject().activeSelf());
    EXPECT_FALSE(Gorvane::Merge::TutorialHooks::Instance().ScriptedTutorialActive());
    EXPECT_FLOAT_EQ(HandAlpha(), 0);
    EXPECT_TRUE(StartShown());
    PressBuy();
    // The purchase goes ahead as usual but must leave both tutorial keys as they were.
    Wait(0.3f);
    EXPECT_EQ(Stored(Tutorial::kStateKey), 5);
    EXPECT_EQ(Stored(Tutorial::kBuyCountKey), -1) << "no purchase is counted";
}

// 4 is the lowest value that counts as past, and the largest int shows that the range has no upper
// end.
INSTANTIATE_TEST_SUITE_P(Values, StoredTutorialTest, ::testing::Values(4, 5, 6, std::numeric_limits<int>::max()));

// A lobby left mid-tutorial opens on the step it stopped at.
TEST_F(TutorialTest, AStoredStartHintOpensOnTheStartButton) {
    // Written after the fixture has opened the lobby; it is the reopening that makes the tutorial
    // read it.
    engine::PlayerPrefs::SetInt(Tutorial::kStateKey, 2);
    OpenLobby();
    Wait(0.5f);
    EXPECT_TRUE(StartShown());
    EXPECT_EQ(HandAt(), AnchorAt("StartAnchor"));
    EXPECT_EQ(Tut()->TutorState(), 2);
}

// --- demos without the items they show --------------------------------------------------------------

TEST_F(TutorialTest, ASlotDemoWithAnEmptyGridAsksForThePurchaseAgainAndRunsOnTheNextOne) {
    // The lobby was left during the slot demo; the grids are not back yet when the tutorial starts.
    engine::PlayerPrefs::SetInt(Tutorial::kStateKey, 1);
    engine::PlayerPrefs::SetInt(Tutorial::kBuyCountKey, 1);
    OpenLobby();
    Wait(0.5f);
    // The missing item is reported once, and the tutorial falls back to the purchase step instead
    // of running a demo with nothing to show.
    EXPECT_EQ(Warnings("holds no item for the slot demo"), 1);
    EXPECT_EQ(Tut()->TutorState(), 1);
    EXPECT_FALSE(Tut()->Ghost());
    EXPECT_FALSE(StartShown());
    EXPECT_EQ(HandAt(), AnchorAt("PurchaseAnchor"));

    // The money makes sure the next purchase can be paid, and the button is refreshed because the
    // balance changed under it.
    Economy().AddCoins(1000, true, true);
    BuyButton()->UpdateVisibleCost();
    PressBuy();
    EXPECT_EQ(Tut()->TutorState(), 2);
    EXPECT_TRUE(Tut()->Ghost());
}

TEST_F(TutorialTest, AMergeDemoWithOneItemWaitsForThePurchaseThatBringsTheSecond) {
    // Second visit, two purchases made, the second item already worn.
    engine::PlayerPrefs::SetInt(Tutorial::kStateKey, 3);
    // Two purchases are on record but the reopened grid is empty, so the next purchase brings one
    // item where the demo needs two.
    engine::PlayerPrefs::SetInt(Tutorial::kBuyCountKey, 2);
    OpenLobby();
    Economy().AddCoins(10000, true, true);
    BuyButton()->UpdateVisibleCost();
    Wait(0.3f);
    PressBuy();
    EXPECT_EQ(Warnings("the merge demo needs two"), 1);
    EXPECT_FALSE(Tut()->Ghost());
    // The count still reads 2 after this purchase and state 5 is not stored, so the tutorial is
    // not over and the next purchase can start the demo.
    EXPECT_EQ(Tut()->BuyCount(), 2);
    EXPECT_EQ(Stored(Tutorial::kBuyCountKey), 2);
    EXPECT_NE(Stored(Tutorial::kStateKey), 5);
    EXPECT_FALSE(StartShown());

    Wait(0.3f);
    PressBuy();
    EXPECT_EQ(Stored(Tutorial::kStateKey), 5);
    // The stored count goes straight from 2 to 4: the purchase that found no partner shows up only
    // now.
    EXPECT_EQ(Stored(Tutorial::kBuyCountKey), 4);
    ASSERT_TRUE(Tut()->Ghost());
    // The item in cell 1 is the one shown moving, onto the item in cell 0.
    EXPECT_EQ(Tut()->CurrentItem(), CellAt(1)->Item());
    EXPECT_EQ(Tut()->TargetItem(), CellAt(0)->Item());
}

TEST_F(TutorialTest, AHintedPurchaseThePlayerCannotPayGivesWayToTheStartButtonAndIsAskedForNextVisit) {
    // Second visit, the first purchase of the visit made, every coin spent after it.
    engine::PlayerPrefs::SetInt(Tutorial::kStateKey, 3);
    OpenLobby();
    Economy().AddCoins(10000, true, true);
    BuyButton()->UpdateVisibleCost();
    Wait(0.3f);
    PressBuy();
    ASSERT_FALSE(StartShown()) << "the hand asks for the second purchase";
    // Empties the balance after the hand has already asked for the second purchase, so the hint is
    // caught with a price that can no longer be paid.
    ASSERT_TRUE(Economy().SpendDNA(Economy().GetBalance(ResourceType::Dna)));
    // Compared with itself after the failed press, so the test does not rely on which number is
    // stored at this point.
    const int stored = Stored(Tutorial::kStateKey);

    Wait(0.3f);
    PressBuy();
    // The failed press is what switches the hint over; until then the start button was kept away.
    EXPECT_TRUE(StartShown()) << "a player following the hand is never kept from the level";
    Wait(0.7f);
    EXPECT_EQ(HandAt(), AnchorAt("StartAnchor"));
    EXPECT_EQ(Stored(Tutorial::kStateKey), stored) << "the next visit asks for the purchase again";
    // Showing the start button here is a way out, not the end of the tutorial.
    EXPECT_FALSE(Tut()->Completed());
}

}  // namespace
}  // namespace lobbytest
