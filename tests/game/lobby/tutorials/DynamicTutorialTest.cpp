/*
 * Exercises the hints that DynamicTutorial gives once the first-run tutorial is over, and its
 * counters of visits without a purchase or a merge. Most tests put a Hander item on the grid while
 * the hands slot is empty, which starts a looping demo: a ghost of the item rests, jumps to the
 * slot and fades, with the hint hand riding on it. The waits are chosen around those phases, so a
 * change to the demo's timing needs a change here. The counter tests open the lobby several times
 * and compare the running count with the stored one.
 */
#include "tests/support/SetField.h"
#include "tests/game/lobby/tutorials/TutorialFixture.h"

namespace lobbytest {
namespace {

// Past the first-run tutorial, where the dynamic hints speak.
class DynamicTutorialTest : public TutorialTest {
protected:
    // Set in the constructor because the inherited Prepare() writes _stored to the profile before
    // the lobby opens.
    DynamicTutorialTest() { _stored = 5; }
    static engine::Ptr<HandTutorial> HintHand() { return HandOf("HintHand"); }
};

TEST_F(DynamicTutorialTest, AFirstItemForAnEmptySlotJumpsToItUntilTheSlotIsFilled) {
    Put(EnemyType::Hander, 0, CellAt(0));  // a lock's reward, say: the hands slot has never been filled
    ASSERT_TRUE(Hints()->ShowsSetItem());
    ASSERT_TRUE(Hints()->Ghost());
    const auto ghost = Hints()->Ghost().Model();
    const auto slot = Slot(PlayerItemType::Hands);
    EXPECT_EQ(Hints()->TargetAnchor(), engine::Ptr<engine::Transform>(&slot->transform()));
    const auto from = CellAt(0)->Item()->ModelContainer()->transform().position();
    // One round takes 0.4 + 2.15 + 1.0 = 3.55 s, about the length of a demo cycle, so the second
    // round samples the same phases as the first. The landing is checked at 0.4 + 2.15 = 2.55 s,
    // just after the 0.5 s rest and the 2 s jump end.
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        Wait(0.4f);
        EXPECT_EQ(ghost->transform().position(), from) << "0.5 s of rest";
        Wait(2.15f);
        EXPECT_LT(Flat(ghost->transform().position(), slot->transform().position()), 1e-3f) << "a 2 s jump";
        Wait(1.0f);  // the fade-out, then the next cycle
    }
    // Lands in the middle of the third cycle's jump, where the hand has to follow a moving ghost.
    Wait(1.5f);
    EXPECT_TRUE(Near(HandAt(HintHand()), OnScreen(ghost->transform().position())));

    // Taking any item fades the ghost out in 0.25 s and hides the hand.
    Press(At(*CellAt(0)));
    Step(17);
    EXPECT_NEAR(Hints()->Ghost().Alpha(), 0, 1e-4f);
    Step(3);
    EXPECT_FLOAT_EQ(HandAlpha(HintHand()), 0);
    Move(At(*CellAt(5)));
    Release(At(*CellAt(5)));
    ASSERT_TRUE(CellAt(5)->Item());
    // The allowance of 0.3 is for height-free distance: the ghost has to be back at the item's new
    // place, not still at cell 0 or on its way to the slot.
    EXPECT_LT(Flat(ghost->transform().position(), CellAt(5)->Item()->ModelContainer()->transform().position()), 0.3f)
        << "put on a cell, the demo starts again from there";
    // 2.6 s covers the 0.5 s rest and the 2 s jump counted from the drop.
    Wait(2.6f);
    EXPECT_LT(Flat(ghost->transform().position(), slot->transform().position()), 1e-3f);

    Drag(*CellAt(5), *slot);
    EXPECT_FALSE(Hints()->gameObject().activeSelf()) << "the slot is filled: the hints are over this visit";
}

TEST_F(DynamicTutorialTest, AFirstItemWithNoSlotOfItsKindShowsNoHint) {
    // The scene's slots without the hands slot.
    std::vector<engine::Ptr<PlayerItemCell>> slots;
    for (const auto& slot : Manager()->PlayerItems())
        if (slot && slot->Type() != PlayerItemType::Hands) slots.push_back(slot);
    // Must come before Put(), which is what makes the hints look for a slot.
    ASSERT_TRUE(engine::testing::SetField(*Hints(), "_playerItemCells", slots));
    Put(EnemyType::Hander, 0, CellAt(0));
    EXPECT_FALSE(Hints()->ShowsSetItem());
    EXPECT_FALSE(Hints()->Ghost());
    // Exactly one warning: the missing slot is reported, but not again on each frame.
    EXPECT_EQ(Warnings("no body slot takes Hands items"), 1);
    Wait(3);
    EXPECT_FLOAT_EQ(HandAlpha(HintHand()), 0);
}

TEST_F(DynamicTutorialTest, SwitchingGridsPausesAHintAndEnoughSwitchingKeepsThemAway) {
    // Taken as a baseline, since the test cares only that one switch adds one.
    const int atStart = Hints()->GridSwitchCount();
    Put(EnemyType::Hander, 0, CellAt(0));
    ASSERT_TRUE(Hints()->ShowsSetItem());
    // 1.5 s is 0.5 s of rest and half of the 2 s jump, so the pause catches the ghost in flight.
    Wait(1.5f);
    Services::CallOnSwitchGrid(GridType::Monster);
    EXPECT_EQ(Hints()->GridSwitchCount(), atStart + 1);
    Wait(0.3f);
    EXPECT_NEAR(Hints()->Ghost().Alpha(), 0, 1e-4f);
    EXPECT_FLOAT_EQ(HandAlpha(HintHand()), 0);
    const auto ghost = Hints()->Ghost().Model();
    const auto at = ghost->transform().position();
    // Longer than rest and jump together (2.5 s), so a demo that was still running would have
    // moved the ghost by now.
    Wait(3);
    EXPECT_EQ(ghost->transform().position(), at) << "a paused demo stays paused";
}

// The first-run tutorial teaches the slot with its own ghost.
TEST_F(TutorialTest, NoSetItemHintRunsBesideTheFirstRunTutorial) {
    PressBuy();
    EXPECT_TRUE(Tut()->Ghost());
    // The same kind of item that starts the hint in the tests above; here the saved state is 0,
    // and the first-run tutorial's own ghost is already up.
    Put(EnemyType::Hander, 0, CellAt(3));
    EXPECT_FALSE(Hints()->ShowsSetItem());
    EXPECT_FALSE(Hints()->Ghost());
}

// --- visit counters -------------------------------------------------------------------------------

class VisitCountTest : public DynamicTutorialTest {
protected:
    // The values must be in the profile before the lobby opens, because opening it is what adds
    // the visit: 3 becomes 4 and 1 becomes 2.
    void Prepare() override {
        DynamicTutorialTest::Prepare();
        engine::PlayerPrefs::SetInt(DynamicTutorial::kVisitsWithoutPurchasesKey, 3);
        engine::PlayerPrefs::SetInt(DynamicTutorial::kVisitsWithoutMergeKey, 1);
    }
};

TEST_F(VisitCountTest, VisitsWithoutAPurchaseOrAMergeAreCountedAndAPurchaseResetsItsCount) {
    EXPECT_EQ(Hints()->CurrentVisitsWithoutPurchases(), 4);
    EXPECT_EQ(Hints()->CurrentVisitsWithoutMerge(), 2);
    OpenLobby();  // left without buying or merging
    // Storage holds the count of the visit just left, while the new visit runs one ahead. Across
    // the test the stored purchase count goes 3, 4, 0 and the stored merge count 1, 2, 3.
    EXPECT_EQ(Stored(DynamicTutorial::kVisitsWithoutPurchasesKey), 4);
    EXPECT_EQ(Stored(DynamicTutorial::kVisitsWithoutMergeKey), 2);
    Wait(0.3f);
    PressBuy();
    // Buying clears only its own counter; the merge count goes on to 3 below.
    EXPECT_EQ(Hints()->CurrentVisitsWithoutPurchases(), 0);
    OpenLobby();
    EXPECT_EQ(Stored(DynamicTutorial::kVisitsWithoutPurchasesKey), 0);
    EXPECT_EQ(Stored(DynamicTutorial::kVisitsWithoutMergeKey), 3);
}

}  // namespace
}  // namespace lobbytest
