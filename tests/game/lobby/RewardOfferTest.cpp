/*
 * Follows a reward offer, a timed copy of a first-level item shown in a free cell, from its
 * placing to its end. ShowRewardItem takes a template and a cell, and the offer launches some
 * frames later. From then on its countdown runs, a click opens the pop-up and holds the countdown,
 * and a watched video turns the copy into the player's own item, while running out of time frees
 * the cell. Until it is won, the offer marks its cell as IsReward and stays out of the saved grid.
 */
#include <string>

#include "engine/scene/Resources.h"
#include "engine/ui/Graphic.h"
#include "game/lobby/ItemModelContainer.h"
#include "game/lobby/RewardItem.h"
#include "game/lobby/RewardItemsManager.h"
#include "game/lobby/RewardPopUp.h"
#include "tests/game/lobby/ShopFixture.h"

namespace lobbytest {
namespace {

using Gorvane::Merge::RewardItem;
using Gorvane::Merge::RewardItemsManager;
using Gorvane::Merge::RewardPopUp;

class RewardOfferTest : public ShopTest {
protected:
    static engine::Ptr<BodyItem> Template(const char* family) {
        const std::string path = std::string("Merge/Items/") + family + "/" + family + "_1";
        return engine::Resources::Load<engine::GameObject>(path)->GetComponent<BodyItem>();
    }
    // An offer of a first-level item of `family` in `cell`, placed.
    engine::Ptr<RewardItem> Offer(const char* family, int cell) {
        const auto offer = RewardItemsManager::Instance()->ShowRewardItem(Template(family), CellAt(cell));
        // ShowRewardItem can return null, so the pointer is tested along with the launch, which
        // gets 40 frames. EXPECT is used because an ASSERT can't stand in a function that returns
        // a value.
        EXPECT_TRUE(StepUntil([&] { return offer && offer->IsLaunch(); }, 40));
        Step();  // its first frame
        return offer;
    }
    static engine::Ptr<RewardPopUp> PopUp() { return engine::FindObjectOfType<RewardPopUp>(); }
    static std::string Timer(const RewardItem& offer) { return offer.TimerLabel()->text(); }
    static void PressPopUp(const char* button) {
        PopUp()
            ->transform()
            .Find(std::string("Content/Panel/") + button)
            ->gameObject()
            .GetComponent<engine::Button>()
            ->Press();
    }
    static std::size_t PopUpModels() {
        const auto anchor = PopUp()->transform().Find("Content/Panel/ModelAnchor");
        // The argument true takes in inactive children: a closed pop-up has its Content switched
        // off, and copies left under it must still be counted.
        return anchor->gameObject().GetComponentsInChildren<Gorvane::Merge::ItemModelContainer>(true).size();
    }
};

TEST_F(RewardOfferTest, OpeningARewardLockOffersACopyInTheLastFreeCellOfItsGrid) {
    // Readies the lock directly, in place of the six purchases it would take.
    CellAt(15)->RedyToOpen();
    CellAt(15)
        ->GetLockItem()
        ->transform()
        .Find("Button")
        ->gameObject()
        .GetComponent<engine::Button>()
        ->Press();
    ASSERT_NE(CellAt(15)->Item(), nullptr);
    EXPECT_EQ(CellAt(15)->Item()->Type(), EnemyType::None);
    Wait(0.6f);
    // Cells 14 and 13 still hold the next levels' locks.
    ASSERT_TRUE(CellAt(12)->IsReward());
    EXPECT_EQ(CellAt(12)->Item()->Type(), EnemyType::None);
    EXPECT_EQ(Grid(GridType::Monster)->GetEmptyCell(), CellAt(0)) << "an offer never takes the first cell";
    // A record reads grid, cell, family, level. Cell 12 is absent since the offer in it isn't the
    // player's yet.
    const auto saved = SavedCells();
    EXPECT_EQ(saved, (std::vector<std::string>{"Monster 15 None 0"})) << "the reward is saved, the offer not";
}

TEST_F(RewardOfferTest, TheHeadFamilyAndAFullGridGetNoOffer) {
    // Grubnik is refused although cell 12 is free; the Spider after it is refused for want of a
    // cell.
    EXPECT_EQ(RewardItemsManager::Instance()->ShowRewardItem(Template("Grubnik"), CellAt(12)), nullptr);
    EXPECT_EQ(RewardItemsManager::Instance()->ShowRewardItem(Template("Spider"), nullptr), nullptr);
    while (const auto cell = Grid(GridType::Monster)->GetEmptyCell())
        Put(EnemyType::Hander, 0, cell);
    Pool()->CreateRewardOffer(Template("Spider"));
    Wait(1);
    EXPECT_TRUE(engine::FindObjectsOfType<RewardItem>().empty());
}

TEST_F(RewardOfferTest, AnOfferWhoseCellFilledMeanwhileTakesAnotherFreeCell) {
    const auto offer = RewardItemsManager::Instance()->ShowRewardItem(Template("Spider"), CellAt(12));
    // The item goes in between the request for cell 12 and the launch, which is why the Offer
    // helper, which waits for the launch, isn't used. With 13 to 15 locked and 12 taken, cell 11
    // is the last one free.
    const auto bought = Put(EnemyType::Hander, 0, CellAt(12));
    Wait(0.6f);
    EXPECT_EQ(CellAt(12)->Item(), bought) << "the player's item stays";
    EXPECT_FALSE(CellAt(12)->IsReward());
    EXPECT_TRUE(CellAt(11)->IsReward());
    EXPECT_EQ(offer->GetCell(), CellAt(11));
}

TEST_F(RewardOfferTest, TheCountdownShowsMinutesAndSecondsAndAtZeroTheCellIsFreeAgain) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are dropped, not rounded: 9.5 gives 00:09. A value just below zero still gives
    // 00:00.
    for (const Case& c : {Case{89.4f, "01:29"}, Case{9.5f, "00:09"}, Case{60, "01:00"}, Case{0, "00:00"},
                          Case{-0.01f, "00:00"}})
        EXPECT_EQ(RewardItem::TimeText(c.seconds), c.text) << c.seconds;

    const auto offer = Offer("Spider", 12);
    ASSERT_TRUE(offer && offer->IsLaunch());
    EXPECT_EQ(Timer(*offer), "01:29") << "after the first frame";
    // The figures fit 90 seconds in all: the first frame leaves 89.98, shown as 01:29; 80.3 s
    // later 9.68 is left, shown as 00:09, and 9.8 s more passes zero.
    Wait(80.3f);
    EXPECT_EQ(Timer(*offer), "00:09");
    Wait(9.8f);
    EXPECT_FALSE(offer->IsLaunch());
    EXPECT_FALSE(CellAt(12)->IsReward());
    EXPECT_EQ(CellAt(12)->Item(), nullptr);
    EXPECT_EQ(Grid(GridType::Monster)->GetLastEmptyCell(), CellAt(12));
    // The cell has let go of the item by now; the object itself is looked for a frame later.
    Step();
    EXPECT_TRUE(engine::FindObjectsOfType<BodyItem>().empty()) << "the offered copy is gone";
}

TEST_F(RewardOfferTest, TheCountdownWaitsWhileThePopUpIsOpenSoAWatchedVideoAlwaysPays) {
    const auto offer = Offer("Spider", 12);
    offer->OnClick();
    Step();
    ASSERT_TRUE(PopUp()->transform().Find("Content")->gameObject().activeSelf());
    const float left = offer->Timer();
    // Two minutes are longer than the whole countdown, so an offer still alive with the same time
    // left shows that it stood still.
    Wait(120);
    EXPECT_TRUE(offer->IsLaunch());
    EXPECT_FLOAT_EQ(offer->Timer(), left);

    Tessik::SetAdPolicy(TessikAdPolicy::Complete);
    PressPopUp("Reward");
    Wait(1.4f);
    EXPECT_FALSE(offer->IsLaunch());
    ASSERT_NE(CellAt(12)->Item(), nullptr);
    EXPECT_EQ(CellAt(12)->Item()->Type(), EnemyType::Spider);
    EXPECT_FALSE(CellAt(12)->IsReward()) << "a real item of the player's now";
    EXPECT_EQ(SavedCells(), (std::vector<std::string>{"Monster 12 Spider 0"})) << "and saved at once";
    Wait(0.5f);
    EXPECT_FALSE(PopUp()->transform().Find("Content")->gameObject().activeSelf());
    EXPECT_FALSE(Manager()->IsPaused());
}

TEST_F(RewardOfferTest, ClosingThePopUpOrMissingTheVideoKeepsTheOfferRunning) {
    const auto offer = Offer("Spider", 12);
    offer->OnClick();
    Step();
    Tessik::SetAdPolicy(TessikAdPolicy::Fail);
    PressPopUp("Reward");
    Wait(1.2f);
    EXPECT_TRUE(offer->IsLaunch());
    EXPECT_TRUE(CellAt(12)->IsReward());
    EXPECT_GT(
        PopUp()->transform().Find("Content/Panel/NoAds")->gameObject().GetComponent<engine::Image>()->alpha(),
        0.0f);
    PressPopUp("Close");
    Wait(0.5f);
    EXPECT_FALSE(PopUp()->transform().Find("Content")->gameObject().activeSelf());
    // Read after the pop-up has closed, as the open pop-up holds the countdown. The 0.05 s allowed
    // below is three frames.
    const float left = offer->Timer();
    Wait(1);
    EXPECT_NEAR(offer->Timer(), left - 1, 0.05f) << "the countdown goes on";
    EXPECT_TRUE(offer->IsLaunch());
}

TEST_F(RewardOfferTest, EachShowOfThePopUpKeepsOneModelCopy) {
    const auto offer = Offer("Spider", 12);
    // Three rounds would leave three models if a show did not clear the one before.
    for (int i = 0; i < 3; ++i) {
        offer->OnClick();
        Wait(0.5f);
        PressPopUp("Close");
        Wait(0.5f);
    }
    EXPECT_EQ(PopUpModels(), 1u);
    EXPECT_EQ(PopUp()->ItemModel()->gameObject().layer(), RewardPopUp::kModelLayer);
}

}  // namespace
}  // namespace lobbytest
