/*
 * Checks how the lobby behaves towards tutorials that are known to it only through the callbacks
 * in TutorialHooks. The fixtures install fake callbacks that append a word to _calls, so a test
 * can compare both what was called and in which order. One group makes a scripted tutorial look
 * active and follows purchases and the grid switcher row. The other opens the lobby with the price
 * of the Mechanical grid in hand and follows its unlocking with and without a grids tutorial. The
 * hooks live in a singleton, so they are cleared after each test.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "game/lobby/TutorialHooks.h"
#include "game/lobby/screens/NewGridScreen.h"
#include "tests/game/lobby/ShopFixture.h"

namespace lobbytest {
namespace {

using Gorvane::Merge::TutorialHooks;
using Look = TentaclesPurchaseButton::Look;

class TutorialHooksTest : public ShopTest {
protected:
    // The installed lambdas capture the fixture, while the singleton outlives it. Without Clear()
    // a later test could call into a destroyed fixture.
    void TearDown() override {
        TutorialHooks::Instance().Clear();
        ShopTest::TearDown();
    }
    static TutorialHooks& Hooks() { return TutorialHooks::Instance(); }
    // Counts occupied cells of the Monster grid only; an item worn in a body slot or lying on
    // another grid is not included.
    static int Items() {
        int n = 0;
        for (const auto& cell : Grid(GridType::Monster)->Cells())
            if (cell->Item()) ++n;
        return n;
    }
    static int Tracked(const char* name) {
        int n = 0;
        for (const auto& e : Tessik::trackedEvents())
            if (e.name == name) ++n;
        return n;
    }
    static int RewardedRequests() {
        int n = 0;
        for (const auto& r : Tessik::adRequests())
            if (r.kind == "rewarded") ++n;
        return n;
    }
    std::vector<std::string> _calls;
};

// The first-visit tutorial is running when the lobby opens.
class ScriptedTutorialTest : public TutorialHooksTest {
protected:
    // Runs before the lobby opens, so the tutorial already counts as active when the button and
    // the switcher row set themselves up.
    void Prepare() override {
        // Reads _active through the fixture at each call, so a test ends the tutorial by flipping
        // the member, with no need to install the hook again.
        Hooks().scripted.isActive = [this] { return _active; };
        Hooks().scripted.updateBuyedCount = [this] { _calls.push_back("count"); };
        Hooks().scripted.secondTutorialState = [this] { _calls.push_back("state"); };
    }
    bool _active = true;
};

TEST_F(ScriptedTutorialTest, TheButtonTellsTheTutorialOfPaidPurchasesAndOffersNothingFreeMeanwhile) {
    PressBuy();
    // A paid purchase reports the count first and the state second; the comparison fails on a
    // swapped order as well as on a missing call.
    EXPECT_EQ(_calls, (std::vector<std::string>{"count", "state"}));
    Wait(0.3f);
    ASSERT_EQ(Caption("Cost"), "100 <SPRITE=0>");
    EXPECT_EQ(BuyButton()->CurrentLook(), Look::Locked) << "an unaffordable price while the tutorial runs";
    EXPECT_EQ(Tracked("trackRewardedOffer"), 0);
    // With ads set to complete, a rewarded request made by mistake would go through and could
    // bring an item. The unchanged item count and the zero requests therefore both show that the
    // press was refused.
    Tessik::SetAdPolicy(TessikAdPolicy::Complete);
    PressBuy();
    Wait(1.2f);
    EXPECT_EQ(RewardedRequests(), 0);
    EXPECT_EQ(Items(), 1);
    EXPECT_EQ(_calls.size(), 2u);

    _active = false;
    // Flipping _active notifies nobody; the button is told to work out its look again.
    BuyButton()->UpdateVisibleCost();
    Wait(0.15f);
    EXPECT_EQ(BuyButton()->CurrentLook(), Look::Free) << "the free item is offered once the tutorial is over";
    PressBuy();
    Wait(1.2f);
    EXPECT_EQ(Items(), 2);
    EXPECT_EQ(_calls.size(), 2u) << "a free item is not the tutorial's business";
}

TEST_F(ScriptedTutorialTest, TheSwitcherRowStaysLockedUntilTheGridsManagerLetsItGo) {
    Wait(0.6f);
    for (const GridType type :
         {GridType::Monster, GridType::Mechanical, GridType::Plants, GridType::Necromancy}) {
        EXPECT_TRUE(Switcher(type)->IsLock()) << Gorvane::Merge::GridTypeName(type);
        EXPECT_FALSE(Switcher(type)->Toggle()->IsInteractable()) << Gorvane::Merge::GridTypeName(type);
    }
    // A switch to a locked grid is tried and must leave the current type alone, so the lock is
    // checked by its effect as well as by its flags.
    ShowGrid(GridType::Plants);
    EXPECT_EQ(Gorvane::Merge::GridsManager::Instance()->CurrentType(), GridType::Monster);
    Gorvane::Merge::GridsManager::Instance()->UnlockAllSwitchers();  // a released drag, say
    ShowGrid(GridType::Plants);
    EXPECT_EQ(Gorvane::Merge::GridsManager::Instance()->CurrentType(), GridType::Monster);
    // The same UnlockAllSwitchers() call that changed nothing a moment ago now frees the row,
    // which shows that the manager asks the hook at the time of the call.
    _active = false;
    Gorvane::Merge::GridsManager::Instance()->UnlockAllSwitchers();
    ShowGrid(GridType::Plants);
    EXPECT_EQ(Gorvane::Merge::GridsManager::Instance()->CurrentType(), GridType::Plants);
}

TEST_F(ScriptedTutorialTest, ATutorialThatEndsItselfWhileToldOfAPurchaseIsStillToldBothSteps) {
    // Replaces the callback from Prepare() with one that empties the hooks while the purchase is
    // still being reported. The "state" entry can then only appear if the caller does not depend
    // on the hooks still being filled after the first callback returns.
    Hooks().scripted.updateBuyedCount = [this] {
        _calls.push_back("count");
        TutorialHooks::Instance().Clear();
    };
    PressBuy();
    EXPECT_EQ(_calls, (std::vector<std::string>{"count", "state"}));
    // _active is still true here; with the hooks cleared there is nothing left to ask, and that
    // counts as inactive.
    EXPECT_FALSE(Hooks().ScriptedTutorialActive());
    Wait(0.3f);
    EXPECT_EQ(Items(), 1);
}

// The grid that teaches unlocking has its price at lobby start.
class GridsTutorialTest : public TutorialHooksTest {
protected:
    // The scene's own grids tutorial is set aside: these fakes stand in for it.
    GridsTutorialTest() { _gridsTutorial = false; }
    void Prepare() override { engine::PlayerPrefs::SetInt("TokenMechanical", 99); }
    // Called by a test once the lobby is already open, so the time before the call shows what
    // happens while no grids tutorial is ready.
    void ArmGridsTutorial() {
        Hooks().grids.isReady = [] { return true; };
        Hooks().grids.showTutorial = [this] { _calls.push_back("show"); };
        Hooks().grids.setSwitcherPosition = [this](const engine::Vector3& p) {
            _calls.push_back("frame");
            _framed = p;
        };
        Hooks().grids.hide = [this] { _calls.push_back("hide"); };
        Hooks().grids.continueTutor = [this] { _calls.push_back("continue"); };
    }
    static engine::Ptr<Gorvane::Merge::NewGridScreen> GridScreen() {
        return engine::FindObjectOfType<Gorvane::Merge::NewGridScreen>();
    }
    engine::Vector3 _framed{};
};

// Follows one unlock from start to finish: the row is held, the tutorial shows and frames the
// switcher, the press hides it, the grid unlocks, and closing the new-grid screen continues the
// tutorial.
TEST_F(GridsTutorialTest, ThePaidTutorialGridHoldsTheRowAndIsFramedOnceTheTutorialIsThere) {
    const auto row = Gorvane::Merge::GridsManager::Instance()->SwitchManager();
    EXPECT_TRUE(row->IgnoreSwitch());
    // Only the grid being taught can be pressed; the other three stay locked so that the player
    // cannot wander off.
    EXPECT_FALSE(Switcher(GridType::Mechanical)->IsLock());
    for (const GridType type : {GridType::Monster, GridType::Plants, GridType::Necromancy})
        EXPECT_TRUE(Switcher(type)->IsLock()) << Gorvane::Merge::GridTypeName(type);
    Wait(0.5f);
    EXPECT_TRUE(_calls.empty()) << "it waits for the grids tutorial";

    ArmGridsTutorial();
    // The hooks were filled without any notice to the lobby, so it has to find them by itself
    // within two frames.
    Step(2);
    ASSERT_EQ(_calls, (std::vector<std::string>{"show", "frame"}));
    const auto pivot = Switcher(GridType::Mechanical)->TutorialPivot();
    ASSERT_TRUE(pivot);
    // The position handed over is that of the switcher's pivot, exactly, and not merely somewhere
    // near the switcher.
    EXPECT_EQ(_framed, pivot->position());

    ShowGrid(GridType::Mechanical);
    EXPECT_EQ(_calls.back(), "hide") << "pressing the framed switcher hides the tutorial";
    Wait(0.8f);
    ASSERT_EQ(State(GridType::Mechanical)->StateIndex(), 1);
    EXPECT_FALSE(row->IgnoreSwitch()) << "the unlock lets the row rest again";

    // Gives the new-grid screen time to come up before its close button is looked up and pressed.
    Wait(1.1f);
    GridScreen()->transform().Find("Content/Close")->gameObject().GetComponent<engine::Button>()->Press();
    Wait(0.8f);
    EXPECT_EQ(_calls, (std::vector<std::string>{"show", "frame", "hide", "continue"}));
    // The full list above already allows a single "hide"; this names the rule that a second one
    // would break.
    EXPECT_EQ(std::count(_calls.begin(), _calls.end(), "hide"), 1) << "the switcher's action runs once";
}

// ArmGridsTutorial() is never called here. The unlock must not depend on the hooks, or a lobby
// without the tutorial would leave the paid grid shut.
TEST_F(GridsTutorialTest, WithoutAGridsTutorialTheGridStillOpensWhenShown) {
    Wait(0.5f);
    ShowGrid(GridType::Mechanical);
    Wait(0.8f);
    EXPECT_EQ(State(GridType::Mechanical)->StateIndex(), 1);
    EXPECT_TRUE(_calls.empty());
}

}  // namespace
}  // namespace lobbytest
