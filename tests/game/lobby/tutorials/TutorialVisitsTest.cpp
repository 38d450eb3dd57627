#include "tests/game/lobby/tutorials/TutorialFixture.h"

namespace lobbytest {
namespace {

// A fresh profile's first two visits, as a player makes them; the level between them is left out.
TEST_F(TutorialTest, AFreshProfilesFirstTwoVisitsRunTheTutorialToItsEnd) {
    // First visit: buy, put the item on its slot, start.
    Wait(0.4f);
    PressBuy();
    Wait(0.3f);
    Drag(*CellAt(0), *Slot(PlayerItemType::Hands));
    ASSERT_TRUE(StartShown());
    engine::FindObjectOfType<Gorvane::Merge::LobbyButton>()->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(Stored(Tutorial::kStateKey), 3);

    // Second visit: the buy hint again, and the start button away until the tutorial is done.
    Gorvane::GameEconomy::Instance()->AddCoins(300, true, true);
    OpenLobby();
    Wait(0.4f);
    ASSERT_TRUE(Tut());
    EXPECT_TRUE(Tut()->SecondStep());
    EXPECT_EQ(Tut()->TutorState(), 4);
    EXPECT_FALSE(StartShown());
    EXPECT_EQ(HandAt(), AnchorAt("PurchaseAnchor"));

    PressBuy();
    EXPECT_EQ(Stored(Tutorial::kStateKey), 4);
    EXPECT_EQ(Stored(Tutorial::kBuyCountKey), 2);
    EXPECT_EQ(Tut()->TutorState(), 5);
    EXPECT_FALSE(Tut()->Ghost()) << "the second purchase asks for a third";
    Wait(0.3f);

    // The third purchase overall: the two items in the grid merge in the demo.
    PressBuy();
    EXPECT_EQ(Stored(Tutorial::kStateKey), 5);
    EXPECT_EQ(Stored(Tutorial::kBuyCountKey), 4);
    ASSERT_TRUE(Tut()->Ghost());
    const auto target = CellAt(0)->Item();
    EXPECT_EQ(Tut()->CurrentItem(), CellAt(1)->Item());
    EXPECT_EQ(Tut()->TargetItem(), target);
    Wait(1.1f);
    EXPECT_LT(Flat(Tut()->Ghost().Model()->transform().position(), target->ModelContainer()->transform().position()),
              1e-3f);

    Drag(*CellAt(1), *CellAt(0));
    ASSERT_EQ(Contents()[0], "Grubnik 1");
    EXPECT_TRUE(Tut()->MergeCompleted());
    EXPECT_EQ(Tut()->CurrentItem(), CellAt(0)->Item()) << "the merged item goes to the slot next";
    Step(70);
    CloseMergeScreen();
    Wait(1);
    EXPECT_FALSE(StartShown());

    const auto merged = CellAt(0)->Item();
    Drag(*CellAt(0), *Slot(merged->GetPlayerItemType()));
    ASSERT_EQ(Slot(merged->GetPlayerItemType())->Item(), merged);
    EXPECT_EQ(Stored(Tutorial::kStateKey), 6);
    EXPECT_TRUE(Tut()->Completed());
    EXPECT_TRUE(StartShown());
    Wait(0.7f);
    EXPECT_EQ(HandAt(), AnchorAt("StartAnchor"));

    // Any later visit finds it over.
    OpenLobby();
    Wait(0.3f);
    EXPECT_EQ(Stored(Tutorial::kStateKey), 5);
    EXPECT_FALSE(Tut()->gameObject().activeSelf());
    EXPECT_TRUE(StartShown());
}

// A merge made right on a body slot shows the start hint once the screen that follows closes.
TEST_F(TutorialTest, AMergeOnABodySlotDuringTheMergeDemoShowsTheStartHintWhenTheScreenCloses) {
    engine::PlayerPrefs::SetInt(Tutorial::kStateKey, 3);
    engine::PlayerPrefs::SetInt(Tutorial::kBuyCountKey, 1);
    OpenLobby();
    Economy().AddCoins(10000, true, true);
    BuyButton()->UpdateVisibleCost();
    Wait(0.3f);
    PressBuy();  // Hander
    Wait(0.3f);
    PressBuy();  // Grubnik: the merge demo shows the first two
    Wait(0.3f);
    ASSERT_TRUE(Tut()->Ghost());
    // A second Hander to merge on the slot: the sequence's next item is Grubnik, so it is put in.
    Drag(*CellAt(0), *Slot(PlayerItemType::Hands));
    Put(EnemyType::Hander, 0, CellAt(5));
    Drag(*CellAt(5), *Slot(PlayerItemType::Hands));
    ASSERT_EQ(Slot(PlayerItemType::Hands)->Item()->Level(), 1);
    EXPECT_TRUE(Tut()->MergeCompleted());
    Step(70);
    EXPECT_FALSE(StartShown()) << "not while the screen is up";
    CloseMergeScreen();
    Wait(1);
    EXPECT_TRUE(StartShown());
}

}  // namespace
}  // namespace lobbytest

namespace lobbytest {
namespace {

// A purchase made while the merge demo runs must not take the way out of the lobby away.
TEST_F(TutorialTest, APurchaseDuringTheMergeDemoKeepsTheDemoAndTheWayToTheStartButton) {
    engine::PlayerPrefs::SetInt(Tutorial::kStateKey, 3);
    engine::PlayerPrefs::SetInt(Tutorial::kBuyCountKey, 1);
    OpenLobby();
    Economy().AddCoins(10000, true, true);
    Wait(0.3f);
    PressBuy();
    Wait(0.3f);
    PressBuy();  // the third purchase: the merge demo
    Wait(0.3f);
    ASSERT_TRUE(Tut()->Ghost());
    const auto current = Tut()->CurrentItem();
    PressBuy();  // one more before merging
    Wait(0.3f);
    EXPECT_EQ(Tut()->BuyCount(), 3);
    EXPECT_EQ(Tut()->CurrentItem(), current) << "the demo goes on with the same pair";
    EXPECT_EQ(Stored(Tutorial::kStateKey), 5);

    // The demo's pair is a Hander and a Grubnik; the player merges the two Grubniks instead.
    Drag(*CellAt(2), *CellAt(1));
    ASSERT_EQ(Contents()[1], "Grubnik 1");
    Step(70);
    CloseMergeScreen();
    Wait(1);
    const auto merged = CellAt(1)->Item();
    Drag(*CellAt(1), *Slot(merged->GetPlayerItemType()));
    EXPECT_TRUE(Tut()->Completed());
    EXPECT_TRUE(StartShown());
}

}  // namespace
}  // namespace lobbytest
