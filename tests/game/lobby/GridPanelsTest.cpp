/*
 * Drives the lock and upgrade panels of the lobby's grids as a player would: tokens are added, a
 * grid is shown, time passes, and a button may be pressed. The outcome is read back from the
 * panel's texts and fills, the grid's state index and the token balance. Balance and state outlive
 * a single redraw, while a panel's view changes when its grid is shown, so tokens have to be added
 * before the grid is shown. Prices are then followed from a partial payment through opening to
 * several upgrades.
 */
#include <string>

#include "engine/ui/Graphic.h"
#include "game/lobby/GridProgressBar.h"
#include "game/services/Services.h"
#include "tests/game/lobby/ShopFixture.h"

namespace lobbytest {
namespace {

// The helpers find panel children by path and use the result unchecked, so the paths here must
// match the scene's hierarchy exactly.
class GridPanelsTest : public ShopTest {
protected:
    static engine::Ptr<Gorvane::Merge::GridLockPanel> LockPanel(GridType type) {
        return State(type)->LockPanel();
    }
    static engine::Ptr<Gorvane::Merge::GridUpgradePanel> UpgradePanel(GridType type) {
        return State(type)->UpgradePanel();
    }
    static std::string LockText(GridType type) { return TextOf(*LockPanel(type), "Bar/Text"); }
    static float LockFill(GridType type) {
        return LockPanel(type)
            ->transform()
            .Find("Bar/Fill")
            ->gameObject()
            .GetComponent<engine::Image>()
            ->fillAmount();
    }
    static std::string UpgradeText() { return TextOf(*UpgradePanel(GridType::Monster), "Progress/Bar/Text"); }
    static bool UpgradeButtonShown() {
        return UpgradePanel(GridType::Monster)->transform().Find("Upgrade")->gameObject().activeSelf();
    }
    static void PressUpgrade() {
        UpgradePanel(GridType::Monster)
            ->transform()
            .Find("Upgrade/Button")
            ->gameObject()
            .GetComponent<engine::Button>()
            ->Press();
    }
    // The Monster grid is shown again, which redraws its panel.
    void RefocusMonster() {
        // Each wait outlasts the rest of about half a second that the switcher row takes after a
        // switch; a ShowGrid during that rest is ignored, and the panel would keep its old view.
        ShowGrid(GridType::Mechanical);
        Wait(0.6f);
        ShowGrid(GridType::Monster);
        Wait(0.6f);
    }
};

TEST_F(GridPanelsTest, ALockedGridWithItsPriceOpensThreeQuartersOfASecondAfterItIsShown) {
    // The price is 20, so opening must leave 25 - 20 = 5, which shows that the price is taken and
    // not the whole balance.
    Tokens().AddToken(GridType::Plants, 25);
    std::vector<GridType> opened;
    // The delegate captures a local vector by reference, so it is taken off the static event again
    // before the test ends.
    engine::Delegate<void(GridType)> heard([&](GridType t) { opened.push_back(t); });
    Services::OnGridUnlock += heard;
    ShowGrid(GridType::Plants);
    EXPECT_EQ(LockText(GridType::Plants), "20/20");
    // The two waits bracket the 0.75 s delay: at 0.68 s the grid is ready but still locked, at
    // 0.78 s it is open.
    Wait(0.68f);
    EXPECT_EQ(State(GridType::Plants)->StateIndex(), 0);
    EXPECT_TRUE(State(GridType::Plants)->LockReady());
    Wait(0.1f);
    Services::OnGridUnlock -= heard;
    EXPECT_EQ(State(GridType::Plants)->StateIndex(), 1);
    EXPECT_EQ(opened, (std::vector<GridType>{GridType::Plants}));
    EXPECT_EQ(Tokens().GetBalance(GridType::Plants), 5);
    EXPECT_FALSE(LockPanel(GridType::Plants)->gameObject().activeSelf());
    EXPECT_TRUE(UpgradePanel(GridType::Plants)->gameObject().activeSelf());
    // The level is the state index minus one: state 1 is level 0, and a locked grid in state 0 has
    // level -1.
    EXPECT_EQ(Grid(GridType::Plants)->CurrentLevel(), 0);
    EXPECT_TRUE(CellAt(15, GridType::Plants)->IsNewBodyItem())
        << "the opened grid's purchase sequence starts";
    EXPECT_EQ(Caption("Cost"), "FREE") << "the buy button is unblocked for the new grid";
    // A late second opening is no free upgrade.
    Tokens().AddToken(GridType::Plants, 20);
    // The balance is 5 + 20 = 25 again, enough for the price of 20, so only the grid's open state
    // can stop this call from spending and raising the state to 2.
    LockPanel(GridType::Plants)->Unlock();
    EXPECT_EQ(State(GridType::Plants)->StateIndex(), 1);
    EXPECT_EQ(Tokens().GetBalance(GridType::Plants), 25);
}

TEST_F(GridPanelsTest, APartlyPaidGridNeverOpensByItself) {
    Tokens().AddToken(GridType::Plants, 7);
    ShowGrid(GridType::Plants);
    // Four times the opening delay, so a grid that opens late would be caught too.
    Wait(3);
    EXPECT_EQ(LockText(GridType::Plants), "7/20");
    // 7 of 20 tokens is 7 / 20 = 0.35 of the bar.
    EXPECT_NEAR(LockFill(GridType::Plants), 0.35f, 1e-5f);
    EXPECT_EQ(State(GridType::Plants)->StateIndex(), 0);
    EXPECT_FALSE(State(GridType::Plants)->LockReady());
    EXPECT_EQ(Tokens().GetBalance(GridType::Plants), 7);
}

// A remote price of 0 or less counts as paid: the grid opens for nothing, and no view divides by it.
TEST_F(GridPanelsTest, APriceOfZeroOrLessCountsAsPaid) {
    for (const int cost : {0, -5}) {
        SCOPED_TRACE(cost);
        // Each price gets a grid of its own, because the first pass leaves Plants open and it
        // could not be opened again.
        const GridType type = cost == 0 ? GridType::Plants : GridType::Necromancy;
        // The price is replaced before the grid is shown, so that the view and the opening delay
        // both work from the new value.
        LockPanel(type)->Init(*State(type), cost);
        ShowGrid(type);
        // A price of -5 is shown as 0, not as a negative number.
        EXPECT_EQ(LockText(type), "0/0");
        Wait(0.8f);
        EXPECT_FLOAT_EQ(LockFill(type), 1.0f);
        EXPECT_EQ(State(type)->StateIndex(), 1);
        EXPECT_EQ(Tokens().GetBalance(type), 0);
        Wait(1.5f);
    }
    const auto bar = Switcher(GridType::Plants)->ProgressBar();
    // The switcher's own bar follows the same rule: 3 of 0 is a full bar.
    bar->SetValue(3, 0);
    EXPECT_FLOAT_EQ(bar->transform().Find("Front")->gameObject().GetComponent<engine::Image>()->fillAmount(), 1.0f);
}

TEST_F(GridPanelsTest, TheUpgradeButtonShowsAtThePriceAndOnePressPaysItOnce) {
    Tokens().AddToken(GridType::Monster, 9);
    RefocusMonster();
    EXPECT_EQ(UpgradeText(), "9/10");
    EXPECT_FALSE(UpgradeButtonShown());
    // 9 + 21 = 30 pays exactly the first two upgrades, 10 and 20. The text stops at the price, so
    // it reads 10/10 and not 30/10.
    Tokens().AddToken(GridType::Monster, 21);
    RefocusMonster();
    EXPECT_EQ(UpgradeText(), "10/10");
    EXPECT_TRUE(UpgradeButtonShown());
    EXPECT_TRUE(State(GridType::Monster)->UpgradeReady());
    const auto hand = UpgradePanel(GridType::Monster)
                          ->transform()
                          .Find("Upgrade/Hand")
                          ->gameObject()
                          .GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(hand->alpha(), 1.0f);
    EXPECT_LT(hand->transform().localScale().x, 1.0f) << "the hand pulses";

    // The first press takes 10 of 30 and redraws the panel for the next price, 20 of 20; the
    // second takes the remaining 20 and leaves 0/30.
    PressUpgrade();
    EXPECT_EQ(State(GridType::Monster)->StateIndex(), 2);
    EXPECT_EQ(Tokens().GetBalance(GridType::Monster), 20);
    EXPECT_EQ(UpgradeText(), "20/20");
    EXPECT_TRUE(UpgradeButtonShown()) << "the next price is already there";
    PressUpgrade();
    EXPECT_EQ(State(GridType::Monster)->StateIndex(), 3);
    EXPECT_EQ(Tokens().GetBalance(GridType::Monster), 0);
    EXPECT_FALSE(UpgradeButtonShown());
    EXPECT_EQ(UpgradeText(), "0/30");
}

TEST_F(GridPanelsTest, APressWithoutTheTokensLeavesTheViewAndTheGridAsTheyWere) {
    Tokens().AddToken(GridType::Monster, 10);
    RefocusMonster();
    ASSERT_TRUE(UpgradeButtonShown());
    ASSERT_TRUE(Tokens().SpendTokens(GridType::Monster, 10));  // spent elsewhere meanwhile
    // The button is still shown because spending does not redraw the panel. The press must
    // therefore check the balance itself, and on failure it changes neither the state nor the
    // view.
    PressUpgrade();
    EXPECT_EQ(State(GridType::Monster)->StateIndex(), 1);
    EXPECT_TRUE(UpgradeButtonShown());
    EXPECT_EQ(Grid(GridType::Monster)->CurrentLevel(), 0);
}

}  // namespace
}  // namespace lobbytest
