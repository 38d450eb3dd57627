/*
 * Presses the lobby's buy button as a player would and checks what it sells, charges, shows and
 * stores. Prices follow the purchase count: the first item is free, the second costs 100 and the
 * third 200, whether the one before was bought or won by video. When the balance falls short, the
 * button offers a free item for a watched video, and a counter in PlayerPrefs closes that way
 * until a paid purchase clears it. Time moves in stepped frames, 60 to the second, so presses and
 * waits depend on their order.
 */
#include <string>

#include "engine/render/Texture.h"
#include "game/services/Services.h"
#include "game/ui/NoAds.h"
#include "tests/game/lobby/ShopFixture.h"

namespace lobbytest {
namespace {

using Look = TentaclesPurchaseButton::Look;

class PurchaseButtonTest : public ShopTest {
protected:
    // Hides the fixture's own Items(), which hands out the sequence manager; tests here reach that
    // one as ShopTest::Items().
    static int Items(GridType type) {
        int n = 0;
        for (const auto& cell : Grid(type)->Cells())
            if (cell->Item()) ++n;
        return n;
    }
    static int RewardOffers() {
        int n = 0;
        for (const auto& e : Tessik::trackedEvents())
            if (e.name == "trackRewardedOffer" && e.args.find("\"free_body_item\"") != std::string::npos) ++n;
        return n;
    }
    static int RewardedRequests() {
        int n = 0;
        for (const auto& r : Tessik::adRequests())
            if (r.kind == "rewarded" && r.placement == "free_body_item") ++n;
        return n;
    }
    // The first purchase of a fresh profile, which costs nothing.
    void BuyTheFreeOne() {
        PressBuy();
        // A quarter second, 15 frames, outlasts both the fifth of a second in which a second press
        // is ignored and the tenth before the free offer is checked.
        Wait(0.25f);
    }
};

TEST_F(PurchaseButtonTest, TheFirstPurchaseIsFreeAndTheNextCostsOneStep) {
    EXPECT_EQ(Caption("Cost"), "FREE");
    EXPECT_EQ(BuyButton()->CurrentLook(), Look::Ready);
    EXPECT_EQ(Caption("Level"), "LEVEL: 1");
    int purchases = 0;
    engine::Delegate<void()> heard([&] { ++purchases; });
    Services::OnMergeItemPurchase += heard;
    PressBuy();
    // The delegate captures a local by reference, so it has to leave the event before the test
    // returns.
    Services::OnMergeItemPurchase -= heard;
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(Contents()[0], "Hander 0") << "the first family of the grid's first level";
    EXPECT_FLOAT_EQ(Economy().GetBalance(ResourceType::Dna), 0);
    EXPECT_EQ(Caption("Cost"), "100 <SPRITE=0>");
    EXPECT_EQ(Count("CurrentItemCost"), 1);
    EXPECT_EQ(Count("MergePurchaseCount"), 1);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("NextItemCost", 0), 100);
    EXPECT_EQ(SavedCells().size(), 1u) << "the grid is saved with its new item";
}

TEST_F(PurchaseButtonTest, TwoPressesWithinAFifthOfASecondBuyOne) {
    Economy().AddCoins(1000, true, true);
    BuyTheFreeOne();
    PressBuy();
    // Six frames are a tenth of a second, so the next press falls inside the window: one sale,
    // 1000 to 900. The 12 frames waited further down carry the third press past it, at 200,
    // leaving 700.
    Step(6);
    PressBuy();
    EXPECT_EQ(Items(GridType::Monster), 2);
    EXPECT_FLOAT_EQ(Economy().GetBalance(ResourceType::Dna), 900);
    Wait(0.2f);
    PressBuy();
    EXPECT_EQ(Items(GridType::Monster), 3);
    EXPECT_FLOAT_EQ(Economy().GetBalance(ResourceType::Dna), 700);
    EXPECT_EQ(Contents()[2], "Grubnik 0");
}

TEST_F(PurchaseButtonTest, AnUnaffordablePriceOffersOneFreeItemForAVideo) {
    PressBuy();
    ASSERT_EQ(Caption("Cost"), "100 <SPRITE=0>");
    // Five frames make 0.083 s, short of the tenth; two more make 0.117 s and the offer is out.
    Step(5);
    EXPECT_EQ(RewardOffers(), 0) << "the free check waits a tenth of a second";
    EXPECT_NE(BuyButton()->CurrentLook(), Look::Free);
    Step(2);
    EXPECT_EQ(RewardOffers(), 1);
    EXPECT_EQ(BuyButton()->CurrentLook(), Look::Free);
    Wait(0.2f);
    EXPECT_FALSE(BuyButton()->transform().Find("Cost")->gameObject().activeSelf());
    EXPECT_TRUE(BuyButton()->transform().Find("Free")->gameObject().activeSelf());

    Tessik::SetAdPolicy(TessikAdPolicy::Complete);
    PressBuy();
    EXPECT_EQ(RewardedRequests(), 1);
    EXPECT_EQ(Items(GridType::Monster), 1) << "nothing before the video ends";
    Wait(1.2f);
    EXPECT_EQ(Contents()[1], "Grubnik 0");
    EXPECT_EQ(Count("RewardPuchaseCount"), 1);
    EXPECT_EQ(Count("MergePurchaseCount"), 2) << "a free item raises the price like a paid one";
    EXPECT_EQ(Caption("Cost"), "200 <SPRITE=0>");
    Wait(0.2f);
    EXPECT_EQ(BuyButton()->CurrentLook(), Look::Locked) << "one free item until the next paid purchase";
    PressBuy();
    Wait(1.2f);
    EXPECT_EQ(RewardedRequests(), 1);
    EXPECT_EQ(Items(GridType::Monster), 2);

    // The free item cost nothing and the balance is still 0, so 200 exactly meets the price shown.
    Economy().AddCoins(200, true, true);
    PressBuy();
    EXPECT_EQ(Items(GridType::Monster), 3);
    EXPECT_EQ(Count("RewardPuchaseCount"), 0) << "a paid purchase offers the free item again";
}

TEST_F(PurchaseButtonTest, AVideoNotWatchedShowsTheNoticeAndChangesNothing) {
    BuyTheFreeOne();
    Tessik::SetAdPolicy(TessikAdPolicy::Fail);
    PressBuy();
    Wait(1.2f);
    EXPECT_EQ(Items(GridType::Monster), 1);
    // Count gives -1 for a key that isn't stored, so 0 demands a counter that was written and not
    // raised.
    EXPECT_EQ(Count("RewardPuchaseCount"), 0);
    const auto notice = BuyButton()->transform().Find("NoAds")->gameObject().GetComponent<engine::Image>();
    EXPECT_GT(notice->alpha(), 0.0f);
}

TEST_F(PurchaseButtonTest, TheFreeItemStaysOnOfferWhenTheGridFilledDuringTheVideo) {
    BuyTheFreeOne();
    Tessik::SetAdPolicy(TessikAdPolicy::Complete);
    PressBuy();
    // The press comes first, while the grid still has room. The loop then fills the cell
    // GetEmptyCell names until it returns null, so the reward finds no place and neither counter
    // moves.
    while (const auto cell = Grid(GridType::Monster)->GetEmptyCell())
        Put(EnemyType::Spider, 0, cell);
    Wait(1.2f);
    EXPECT_EQ(Count("RewardPuchaseCount"), 0);
    EXPECT_EQ(Count("MergePurchaseCount"), 1);
    EXPECT_TRUE(_log.Contains("no free cell in the Monster grid for the free item"));
}

TEST_F(PurchaseButtonTest, NoCoinsAreSpentAndTheSequenceStaysWhenNoItemCanBeMade) {
    Economy().AddCoins(1000, true, true);
    BuyTheFreeOne();
    for (int i = 0; i < 8; ++i)
        State(GridType::Monster)->Upgrade();  // past the last level of the item table
    Wait(0.3f);
    // Taken after the upgrades and before the press, so the comparison shows what the failed
    // purchase alone did. The price of 100 is covered by the 1000 coins, so it isn't the balance
    // that stops the sale.
    const auto next = ShopTest::Items()->PeekNextItemType();
    const int purchases = ShopTest::Items()->GetPurchasesCount();
    _log.Clear();
    PressBuy();
    EXPECT_TRUE(_log.Contains("Oops, the value is too big"));
    EXPECT_FLOAT_EQ(Economy().GetBalance(ResourceType::Dna), 1000);
    EXPECT_EQ(Count("MergePurchaseCount"), 1);
    EXPECT_EQ(ShopTest::Items()->PeekNextItemType(), next);
    EXPECT_EQ(ShopTest::Items()->GetPurchasesCount(), purchases);
}

TEST_F(PurchaseButtonTest, ALockedGridShowsLockedAndTheButtonIgnoresPresses) {
    ShowGrid(GridType::Mechanical);
    EXPECT_EQ(Caption("Level"), "");
    EXPECT_EQ(Caption("Cost"), "LOCKED");
    EXPECT_EQ(BuyButton()->CurrentLook(), Look::Locked);
    PressBuy();
    EXPECT_EQ(Items(GridType::Mechanical), 0);
    EXPECT_EQ(Items(GridType::Monster), 0);
    const auto pattern = BuyButton()->transform().Find("Pattern")->gameObject().GetComponent<engine::Image>();
    EXPECT_EQ(pattern->sprite(), engine::Resources::Load<engine::Sprite>("Merge/Sprites/PatternMechanical"));

    // The shown level counts from 1 and the item's from 0: two upgrades give LEVEL: 3 and a Hander
    // 2. The price is still FREE because the press on the locked grid bought nothing.
    State(GridType::Monster)->Upgrade();
    State(GridType::Monster)->Upgrade();
    Wait(0.6f);
    ShowGrid(GridType::Monster);
    EXPECT_EQ(Caption("Level"), "LEVEL: 3");
    EXPECT_EQ(Caption("Cost"), "FREE");
    PressBuy();
    EXPECT_EQ(Contents()[0], "Hander 2") << "made at the grid's level";
}

}  // namespace
}  // namespace lobbytest
