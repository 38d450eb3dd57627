// One lobby visit of the bot, from the moment the lobby has settled to the start tap: what it bought,
// merged and put on, checked against the lobby it leaves and the profile the lobby saved.
#include <algorithm>
#include <any>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/platform/Tessik.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/BodyItemsData.h"
#include "game/lobby/Cell.h"
#include "game/lobby/EnemyType.h"
#include "game/lobby/GridsManager.h"
#include "game/lobby/ItemsManager.h"
#include "game/lobby/ItemsPool.h"
#include "game/lobby/LockItem.h"
#include "game/lobby/MergeGrid.h"
#include "game/lobby/MergeGridStateManager.h"
#include "game/lobby/MergeLobbyManager.h"
#include "game/lobby/MergeSaves.h"
#include "game/lobby/PlayerItemCell.h"
#include "game/lobby/TentaclesPurchaseButton.h"
#include "game/lobby/tutorials/GridsTutorial.h"
#include "game/services/GameEconomy.h"
#include "game/services/GridTokens.h"
#include "tests/app/autoplay/AutoplayFixture.h"

namespace gorvane::autoplay::testing {
namespace {

using Gorvane::Merge::BodyItem;
using Gorvane::Merge::GridType;

class LobbySpendingTest : public AutoplayTest {
protected:
    static constexpr int kGameScene = 1;

    // A player past the first-run tutorial who wears the tentacles and has bought `purchases` items.
    void SetUp() override {
        AutoplayTest::SetUp();
        engine::PlayerPrefs::SetInt("MergeTutorial", 6);
        engine::PlayerPrefs::SetInt("UPDTentaclesCount", 1);
        engine::PlayerPrefs::SetInt("MergePurchaseCount", 1);
    }

    static bool InLobby() { return engine::SceneManager::GetActiveScene().buildIndex() == kLobbyScene; }

    // Boots into the lobby and steps until the bot is about to act in it.
    void ToTheLobby() {
        Profile().Initialize();
        TessikApp::init();
        engine::SceneManager::LoadScene(0);
        for (int frame = 0; frame < 60 * 30 && !(InLobby() && bot.Lobby().Settled()); ++frame) Frame();
        ASSERT_TRUE(InLobby() && bot.Lobby().Settled());
    }
    // Steps the visit until the bot taps the start button, the lobby still standing.
    void UntilLeaving(int seconds = 120) {
        for (int frame = 0; frame < 60 * seconds && InLobby() && !bot.Lobby().Leaving() && !bot.Finished(); ++frame)
            Frame();
        ASSERT_FALSE(bot.Failed()) << bot.Problem();
        const auto& pilot = bot.Lobby();
        ASSERT_TRUE(InLobby() && pilot.Leaving())
            << "the visit ends in a start tap; bought " << pilot.Buys() << " merged " << pilot.Merges() << " equipped "
            << pilot.Equips() << " locks opened " << pilot.LocksOpened() << " refused drags " << pilot.RefusedDrags();
    }
    // Then until the level is under way.
    void UntilTheLevel() {
        for (int frame = 0; frame < 60 * 30 && InLobby() && !bot.Finished(); ++frame) Frame();
        ASSERT_FALSE(bot.Failed()) << bot.Problem();
        EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), kGameScene);
    }
    void Frame() {
        bot.BeforeFrame();
        Step();
    }

    static Gorvane::GameEconomy& Economy() { return *Gorvane::GameEconomy::Instance(); }
    static Gorvane::Merge::GridsManager& Grids() { return *Gorvane::Merge::GridsManager::Instance(); }
    static Gorvane::Merge::MergeLobbyManager& Lobby() {
        return *engine::FindObjectOfType<Gorvane::Merge::MergeLobbyManager>();
    }

    // A lock cell or a reward offer: what lies there is not the player's yet.
    static bool Closed(const Gorvane::Merge::Cell& cell) { return cell.IsNewBodyItem() || cell.IsReward(); }
    // Every item the player owns in the grids, as "grid cell family level".
    static std::vector<std::string> GridItems() {
        std::vector<std::string> out;
        for (const auto& grid : Grids().Grids())
            for (const auto& cell : grid ? grid->Cells() : decltype(grid->Cells()){})
                if (cell && cell->Item() && !Closed(*cell))
                    out.push_back(Gorvane::Merge::GridTypeName(grid->Type()) + " " + std::to_string(cell->Index()) +
                                  " " + EnemyTypeName(cell->Item()->Type()) + " " +
                                  std::to_string(cell->Item()->Level()));
        std::sort(out.begin(), out.end());
        return out;
    }
    // The same as the profile holds it.
    static std::vector<std::string> SavedItems() {
        std::vector<std::string> out;
        for (const auto& record : Profile().DataGameProgress.SavedData[UserDataSaved::MergeParts])
            if (const auto* r = std::any_cast<Gorvane::Merge::GridCellItems>(&record))
                for (const auto& [grid, cells] : *r)
                    for (const auto& [index, items] : cells)
                        for (const auto& [family, level] : items)
                            out.push_back(Gorvane::Merge::GridTypeName(grid) + " " + std::to_string(index) + " " +
                                          EnemyTypeName(family) + " " + std::to_string(level));
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::vector<std::string> Worn() {
        std::vector<std::string> out;
        for (const auto& slot : Lobby().PlayerItems())
            if (const auto worn = slot ? slot->EquippedItem() : nullptr)
                out.push_back(EnemyTypeName(worn->Type()) + " " + std::to_string(worn->Level()));
        return out;
    }
    // Pairs of equal items the lobby would still merge, the worn ones included.
    static int PairsLeft() {
        const auto pool = Gorvane::Merge::ItemsPool::Instance();
        std::vector<const BodyItem*> items;
        for (const auto& grid : Grids().Grids())
            for (const auto& cell : grid ? grid->Cells() : decltype(grid->Cells()){})
                if (cell && cell->Item() && !Closed(*cell)) items.push_back(cell->Item().get());
        int pairs = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            for (std::size_t j = i + 1; j < items.size(); ++j)
                pairs += items[i]->GetGridType() == items[j]->GetGridType() && items[i]->Type() == items[j]->Type() &&
                         items[i]->Level() == items[j]->Level() && pool->CheckNextItem(*items[i]);
            for (const auto& slot : Lobby().PlayerItems())
                pairs += slot && slot->CheckMerge(*items[i]) && pool->CheckNextItem(*items[i]);
        }
        return pairs;
    }
    // Grid items better than what their slot wears.
    static int BetterThanWorn() {
        int better = 0;
        for (const auto& slot : Lobby().PlayerItems()) {
            if (!slot) continue;
            const auto worn = slot->EquippedItem();
            for (const auto& grid : Grids().Grids())
                for (const auto& cell : grid ? grid->Cells() : decltype(grid->Cells()){})
                    if (const auto item = cell && !Closed(*cell) ? cell->Item() : nullptr)
                        better += item->GetPlayerItemType() == slot->Type() && (!worn || item->Level() > worn->Level());
        }
        return better;
    }
    static int State(GridType type) {
        const auto grid = Grids().GetGrid(type);
        return grid && grid->StateManager() ? grid->StateManager()->StateIndex() : -1;
    }
    // Puts top-level items on the three free slots, then fills the Monster grid with lower items no
    // two of which merge: nothing is left to merge or to put on.
    static void FillMonsterGrid() {
        const auto pool = Gorvane::Merge::ItemsPool::Instance();
        const EnemyType families[] = {EnemyType::Grubnik, EnemyType::Hander, EnemyType::Spider};
        for (const EnemyType family : families) {
            const auto top = pool->CreateItem(family, 7, GridType::Monster);
            ASSERT_TRUE(top);
            for (const auto& slot : Lobby().PlayerItems())
                if (slot && slot->Type() == top->GetPlayerItemType()) slot->SetItem(*top, true);
        }
        for (int level = 0; pool->CheckEmptyCell(GridType::Monster); ++level)
            for (const EnemyType family : families)
                if (pool->CheckEmptyCell(GridType::Monster)) {
                    ASSERT_TRUE(pool->CreateItem(family, level, GridType::Monster));
                }
        ASSERT_EQ(BetterThanWorn(), 0);
        ASSERT_EQ(PairsLeft(), 0);
    }

    // Top-level items of `families` put on their slots, as a grown hero wears them.
    static void WearTops(std::initializer_list<EnemyType> families) {
        const auto pool = Gorvane::Merge::ItemsPool::Instance();
        for (const EnemyType family : families) {
            const auto top = pool->CreateItem(family, 7, GridType::Monster);
            ASSERT_TRUE(top);
            for (const auto& slot : Lobby().PlayerItems())
                if (slot && slot->Type() == top->GetPlayerItemType()) slot->SetItem(*top, true);
        }
    }
    static int FreeCells(GridType type) {
        int free = 0;
        for (const auto& cell : Grids().GetGrid(type)->Cells())
            free += cell && !cell->Item() && !Closed(*cell);
        return free;
    }
    // Every family the grid sells is worn at its top level: nothing bought there raises the hero.
    static bool Spent(const Gorvane::Merge::MergeGrid& grid) {
        const auto table = Gorvane::Merge::ItemsPool::Instance()->GetBodyItemsData();
        for (const auto& level : grid.ItemsManager()->MergeLevels())
            for (const EnemyType family : level.ItemsSequnce) {
                bool top = false;
                for (const auto& slot : Lobby().PlayerItems())
                    if (const auto worn = slot ? slot->EquippedItem() : nullptr)
                        top = top || (worn->Type() == family && worn->Level() + 1 >= table->LevelCount(family));
                if (!top) return false;
            }
        return true;
    }
    static std::string WornIn(Gorvane::Merge::PlayerItemType type) {
        for (const auto& slot : Lobby().PlayerItems())
            if (const auto worn = slot && slot->Type() == type ? slot->EquippedItem() : nullptr)
                return EnemyTypeName(worn->Type()) + " " + std::to_string(worn->Level());
        return "nothing";
    }

    AutoplayBot bot{1, 11, {.reviveChance = 1.0, .rewardChance = 0.0}};
};

// With a full purse and tokens for an upgrade and for the second grid, the visit spends as a player
// would: the Monster grid goes up a level, the second grid opens, items are bought while the price is
// covered and the grids have room, every equal pair is merged and each slot wears its best item.
TEST_F(LobbySpendingTest, AVisitWithAFullPurseMergesUpWearsTheBestAndSpends) {
    constexpr float kCoins = 100000;
    engine::PlayerPrefs::SetFloat("DNACount", kCoins);
    engine::PlayerPrefs::SetInt("TokenMonster", 10);
    engine::PlayerPrefs::SetInt("TokenPlants", 20);
    ToTheLobby();
    ASSERT_EQ(State(GridType::Monster), 1);
    ASSERT_EQ(State(GridType::Plants), 0);
    const auto pool = Gorvane::Merge::ItemsPool::Instance();
    // Pairs at two levels and a hands item better than nothing worn.
    for (const auto& [family, level] : {std::pair{EnemyType::Grubnik, 2}, std::pair{EnemyType::Grubnik, 2},
                                        std::pair{EnemyType::Spider, 0}, std::pair{EnemyType::Spider, 0},
                                        std::pair{EnemyType::Hander, 1}})
        ASSERT_TRUE(pool->CreateItem(family, level, GridType::Monster));

    UntilLeaving();
    const auto& pilot = bot.Lobby();
    EXPECT_GE(pilot.Upgrades(), 1);
    EXPECT_GE(State(GridType::Monster), 2) << "the Monster grid's upgrade was pressed";
    EXPECT_GE(State(GridType::Plants), 1) << "a further grid was shown with its price there and opened";
    EXPECT_GE(pilot.Switches(), 1);
    EXPECT_GE(pilot.Buys(), 10);
    EXPECT_EQ(pilot.RefusedBuys(), 0);
    EXPECT_GE(pilot.Merges(), 3);
    EXPECT_EQ(PairsLeft(), 0) << "no pair is left unmerged";
    EXPECT_EQ(BetterThanWorn(), 0) << "each slot wears the best item there is for it: " << ::testing::PrintToString(Worn())
                                   << " with " << ::testing::PrintToString(GridItems()) << " shown "
                                   << static_cast<int>(Grids().CurrentType()) << " switches " << pilot.Switches()
                                   << " equips " << pilot.Equips() << " refused " << pilot.RefusedDrags()
                                   << " paused " << Lobby().IsPaused() << " tutorial "
                                   << (Gorvane::Merge::GridsTutorial::Instance() ? Gorvane::Merge::GridsTutorial::Instance()->IsShow() : false)
                                   << " step " << (Gorvane::Merge::GridsTutorial::Instance() ? Gorvane::Merge::GridsTutorial::Instance()->TutorialStep() : -1);
    EXPECT_GE(Worn().size(), 2u);
    const float price = Economy().GetCurrentCost();
    bool room = false;
    for (const auto& grid : Grids().Grids())
        room = room || (grid && grid->CurrentLevel() >= 0 && pool->CheckEmptyCell(grid->Type()));
    EXPECT_TRUE(Economy().GetBalance(ResourceType::Dna) < price || !room)
        << "coins " << Economy().GetBalance(ResourceType::Dna) << " cover the next price " << price
        << " and a grid has room";
    EXPECT_LT(Economy().GetBalance(ResourceType::Dna), kCoins);

    // The lobby and the profile in step: the coins, the purchases and every item in its cell.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("DNACount", 0), Economy().GetBalance(ResourceType::Dna));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MergePurchaseCount", 0), Economy().PurchaseCount());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MergePurchaseCount", 0), 1 + pilot.Buys());
    EXPECT_EQ(SavedItems(), GridItems());
    UntilTheLevel();
}

// The grids tutorial's path: the second grid opens with its tokens, its present is pressed open and
// the visit buys and merges there too. Every cell the lobby shows is the cell the profile holds, the
// Mechanical present and its reward offer's outcome included.
TEST_F(LobbySpendingTest, TheGridsTutorialsPathLeavesTheSavedCellsAsTheGridShowsThem) {
    engine::PlayerPrefs::SetFloat("DNACount", 30000);
    engine::PlayerPrefs::SetInt("TokenMechanical", 15);
    ToTheLobby();
    ASSERT_EQ(State(GridType::Mechanical), 0);
    UntilLeaving();
    EXPECT_GE(State(GridType::Mechanical), 1) << "the framed switcher was pressed and the grid opened";
    EXPECT_GE(bot.Lobby().HintsFollowed(), 2);
    const auto live = GridItems();
    EXPECT_TRUE(std::any_of(live.begin(), live.end(), [](const std::string& line) { return line.rfind("Mechanical", 0) == 0; }))
        << "the present lies in the Mechanical grid";
    EXPECT_EQ(SavedItems(), live);
    UntilTheLevel();
    EXPECT_EQ(SavedItems(), live) << "the level's start keeps them";
}

// Coins short of the price with the button's free item on offer: the visit takes it once, for a
// video, and spends nothing; a video that does not play gives nothing and is not asked for again.
struct FreeItemCase {
    const char* name;
    TessikAdPolicy ads;
    int items;  // items the visit adds to the grids and the hero
};

class FreeItemTest : public LobbySpendingTest, public ::testing::WithParamInterface<FreeItemCase> {
protected:
    void TearDown() override {
        Tessik::SetAdPolicy(TessikAdPolicy::Complete);
        LobbySpendingTest::TearDown();
    }
};

TEST_P(FreeItemTest, CoinsShortOfThePriceTakeTheFreeItemOnce) {
    const FreeItemCase& c = GetParam();
    engine::PlayerPrefs::SetInt("MergePurchaseCount", 5);
    engine::PlayerPrefs::SetFloat("DNACount", 250);
    Tessik::SetAdPolicy(c.ads);
    ToTheLobby();
    const auto before = GridItems().size() + Worn().size();
    const int purchases = Economy().PurchaseCount();

    UntilLeaving();
    EXPECT_EQ(bot.Lobby().FreeBuys(), 1) << "one tap for the free item, whatever came of it";
    EXPECT_EQ(bot.Lobby().Buys(), 1);
    EXPECT_EQ(GridItems().size() + Worn().size(), before + static_cast<std::size_t>(c.items));
    EXPECT_EQ(Economy().PurchaseCount(), purchases + c.items);
    EXPECT_FLOAT_EQ(Economy().GetBalance(ResourceType::Dna), 250) << "nothing is paid for a free item";
    EXPECT_EQ(SavedItems(), GridItems());
    UntilTheLevel();
}

INSTANTIATE_TEST_SUITE_P(Videos, FreeItemTest,
                         ::testing::Values(FreeItemCase{"Watched", TessikAdPolicy::Complete, 1},
                                           FreeItemCase{"Failed", TessikAdPolicy::Fail, 0},
                                           FreeItemCase{"NotAvailable", TessikAdPolicy::NotAvailable, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

// Two open grids, the Mechanical one three levels up: every coin goes there, whose items come in
// above anything the Monster grid sells, and the hero ends the visit wearing them.
TEST_F(LobbySpendingTest, TheCoinsGoToTheGridWhoseItemsRaiseTheHeroMost) {
    engine::PlayerPrefs::SetFloat("DNACount", 3000);
    engine::PlayerPrefs::SetInt("GridStateMechanical", 4);
    engine::PlayerPrefs::SetInt("GridTutorialStep", 4);
    engine::PlayerPrefs::SetInt("RewardPuchaseCount", 1);
    ToTheLobby();
    ASSERT_EQ(Grids().GetGrid(GridType::Mechanical)->CurrentLevel(), 3);
    ASSERT_EQ(Grids().CurrentType(), GridType::Monster);
    const auto monster = Grids().GetGrid(GridType::Monster)->ItemsManager();
    ASSERT_TRUE(monster);
    const int monsterSold = monster->GetPurchasesCount();

    UntilLeaving();
    EXPECT_GE(bot.Lobby().Buys(), 4);
    EXPECT_GE(bot.Lobby().Switches(), 1);
    EXPECT_EQ(monster->GetPurchasesCount(), monsterSold) << "nothing was bought in the Monster grid";
    int levels = 0;
    for (const auto& slot : Lobby().PlayerItems())
        if (const auto worn = slot ? slot->EquippedItem() : nullptr) levels += worn->Level() + 1;
    EXPECT_GE(levels, 3 * 4) << "three slots wear the Mechanical grid's fourth level: " << ::testing::PrintToString(Worn());
    EXPECT_EQ(SavedItems(), GridItems());
    UntilTheLevel();
}

// A purse at the float's limit never runs dry: the visit still ends, bounded by the grids' room, by
// nothing left there to raise the hero, or by its own count of actions, and the balance is a number.
TEST_F(LobbySpendingTest, ABoundlessPurseFillsTheGridsAndTheVisitStillEnds) {
    engine::PlayerPrefs::SetFloat("DNACount", std::numeric_limits<float>::max());
    ToTheLobby();
    // With its level-reward locks opened the grid has room for over a hundred purchases and merges.
    UntilLeaving(240);
    const auto pool = Gorvane::Merge::ItemsPool::Instance();
    for (const auto& grid : Grids().Grids())
        if (grid && grid->CurrentLevel() >= 0) {
            EXPECT_TRUE(!pool->CheckEmptyCell(grid->Type()) || Spent(*grid) ||
                        bot.Lobby().Actions() >= LobbyPilot::kMaxActions)
                << Gorvane::Merge::GridTypeName(grid->Type()) << " has room and sells what raises the hero: "
                << ::testing::PrintToString(Worn());
        }
    EXPECT_GE(bot.Lobby().Buys(), 10);
    EXPECT_EQ(PairsLeft(), 0);
    EXPECT_TRUE(std::isfinite(Economy().GetBalance(ResourceType::Dna)));
    EXPECT_EQ(SavedItems(), GridItems());
    UntilTheLevel();
}

// No coins to pay the price, no free item on offer, no tokens and nothing to merge or put on: the visit
// changes nothing and goes straight on to the level.
TEST_F(LobbySpendingTest, AVisitWithNoCoinsChangesNothingAndStartsTheLevel) {
    // The button's free item was taken since the last paid purchase: nothing is on offer.
    engine::PlayerPrefs::SetInt("RewardPuchaseCount", 1);
    ToTheLobby();
    const auto items = GridItems();
    const auto worn = Worn();
    const int purchases = Economy().PurchaseCount();
    ASSERT_GT(Economy().GetCurrentCost(), 0);
    ASSERT_FLOAT_EQ(Economy().GetBalance(ResourceType::Dna), 0);

    UntilLeaving();
    const auto& pilot = bot.Lobby();
    EXPECT_EQ(pilot.Buys(), 0);
    EXPECT_EQ(pilot.Merges() + pilot.Equips() + pilot.Upgrades() + pilot.Switches(), 0);
    EXPECT_EQ(GridItems(), items);
    EXPECT_EQ(Worn(), worn);
    EXPECT_EQ(Economy().PurchaseCount(), purchases);
    EXPECT_FLOAT_EQ(Economy().GetBalance(ResourceType::Dna), 0);
    UntilTheLevel();
}

// A grid with no free cell is not bought for, however many coins there are: with nothing to merge or
// put on, the bot leaves the coins and goes on.
TEST_F(LobbySpendingTest, AFullGridIsNotBoughtFor) {
    engine::PlayerPrefs::SetFloat("DNACount", 50000);
    ToTheLobby();
    FillMonsterGrid();
    ASSERT_FALSE(Gorvane::Merge::ItemsPool::Instance()->CheckEmptyCell(GridType::Monster));
    const int purchases = Economy().PurchaseCount();

    UntilLeaving();
    EXPECT_EQ(bot.Lobby().Buys(), 0) << "no tap on the buy button of a full grid";
    EXPECT_EQ(bot.Lobby().Merges() + bot.Lobby().Equips(), 0);
    EXPECT_EQ(Economy().PurchaseCount(), purchases);
    EXPECT_FLOAT_EQ(Economy().GetBalance(ResourceType::Dna), 50000);
    UntilTheLevel();
}

// A ready level-reward lock waits for a press. Pressed, its cell takes the reward and is a cell again:
// here that reward pairs with the one tentacles item of a full Monster grid, the merge frees a cell,
// the worn tentacles can go home to it, and the top-level back item of the Mechanical grid is put on.
TEST_F(LobbySpendingTest, AReadyLockIsOpenedAndTheCellItFreesLetsATopBackItemOn) {
    engine::PlayerPrefs::SetInt("UPDTentaclesCount", 6);
    engine::PlayerPrefs::SetInt("GridStateMechanical", 4);
    engine::PlayerPrefs::SetInt("GridTutorialStep", 4);
    engine::PlayerPrefs::SetInt("RewardPuchaseCount", 1);
    ToTheLobby();
    ASSERT_EQ(WornIn(Gorvane::Merge::PlayerItemType::Back), "None 5") << "the tentacles at their top level";
    WearTops({EnemyType::Grubnik, EnemyType::Hander, EnemyType::Spider});
    const auto pool = Gorvane::Merge::ItemsPool::Instance();
    ASSERT_TRUE(pool->CreateItem(EnemyType::None, 0, GridType::Monster));
    for (int level = 0; pool->CheckEmptyCell(GridType::Monster); ++level)
        for (const EnemyType family : {EnemyType::Grubnik, EnemyType::Hander, EnemyType::Spider})
            if (pool->CheckEmptyCell(GridType::Monster)) {
                ASSERT_TRUE(pool->CreateItem(family, level, GridType::Monster));
            }
    ASSERT_TRUE(pool->CreateItem(EnemyType::Rocket, 7, GridType::Mechanical));
    ASSERT_EQ(PairsLeft(), 0);
    // The first merge level's lock (its reward is the tentacles item) is ready.
    engine::Ptr<Gorvane::Merge::Cell> lock;
    for (const auto& cell : Grids().GetGrid(GridType::Monster)->Cells())
        if (cell && cell->IsNewBodyItem() && cell->GetLockItem() && cell->Index() == 15) lock = cell;
    ASSERT_TRUE(lock);
    lock->RedyToOpen();

    UntilLeaving();
    EXPECT_EQ(bot.Lobby().LocksOpened(), 1);
    EXPECT_FALSE(lock->IsNewBodyItem()) << "the lock was opened";
    EXPECT_EQ(WornIn(Gorvane::Merge::PlayerItemType::Back), "Rocket 7");
    EXPECT_EQ(BetterThanWorn(), 0) << ::testing::PrintToString(Worn());
    EXPECT_EQ(PairsLeft(), 0);
    EXPECT_EQ(SavedItems(), GridItems());
    UntilTheLevel();
}

// The tentacles at their top level shoot and reach for people: a back item of another family does not
// take their place, however much higher it is, below its top level or when its family fought worse.
struct TentaclesCase {
    const char* name;
    EnemyType family;
    int level;
};

class TentaclesTest : public LobbySpendingTest, public ::testing::WithParamInterface<TentaclesCase> {};

TEST_P(TentaclesTest, TheTentaclesStayOnTheBack) {
    const TentaclesCase& c = GetParam();
    engine::PlayerPrefs::SetInt("UPDTentaclesCount", 6);
    engine::PlayerPrefs::SetInt("GridStateMechanical", 4);
    engine::PlayerPrefs::SetInt("GridTutorialStep", 4);
    engine::PlayerPrefs::SetInt("RewardPuchaseCount", 1);
    ToTheLobby();
    ASSERT_EQ(WornIn(Gorvane::Merge::PlayerItemType::Back), "None 5");
    const auto pool = Gorvane::Merge::ItemsPool::Instance();
    ASSERT_TRUE(pool->CreateItem(c.family, c.level, GridType::Mechanical));
    ASSERT_TRUE(pool->CheckEmptyCell(GridType::Monster)) << "the tentacles would have a cell to go home to";

    UntilLeaving();
    EXPECT_EQ(WornIn(Gorvane::Merge::PlayerItemType::Back), "None 5");
    EXPECT_EQ(bot.Lobby().RefusedDrags(), 0);
    EXPECT_EQ(SavedItems(), GridItems());
    UntilTheLevel();
}

INSTANTIATE_TEST_SUITE_P(BackItems, TentaclesTest,
                         ::testing::Values(TentaclesCase{"RocketBelowItsTop", EnemyType::Rocket, 6},
                                           TentaclesCase{"JetpackBelowItsTop", EnemyType::Jetpack, 6},
                                           TentaclesCase{"JetpackAtItsTop", EnemyType::Jetpack, 7}),
                         [](const auto& test) { return std::string(test.param.name); });

// Purchases go only where they can still raise the hero. The Monster grid sells Grubnik, Hander,
// Spider and the tentacles in turn; a family whose top level is worn is paid for only on the way to
// one that is not, and only while each of those purchases still finds a cell.
struct SpentFamilyCase {
    const char* name;
    std::vector<EnemyType> tops;  // families worn at their top level
    int freeCells;                // Monster cells left free by lone items; -1 leaves the grid as it is
    bool buys;
};

class SpentFamilyTest : public LobbySpendingTest, public ::testing::WithParamInterface<SpentFamilyCase> {};

TEST_P(SpentFamilyTest, SpentFamiliesAreBoughtOnlyOnTheWayToOneThatCounts) {
    const SpentFamilyCase& c = GetParam();
    constexpr float kCoins = 50000;
    engine::PlayerPrefs::SetFloat("DNACount", kCoins);
    engine::PlayerPrefs::SetInt("UPDTentaclesCount", 6);
    engine::PlayerPrefs::SetInt("CurrentMergeLevelMonster", 3);
    engine::PlayerPrefs::SetInt("CurrentItemIndexMonster", 0);
    ToTheLobby();
    for (const EnemyType family : c.tops) WearTops({family});
    // Lone Grubnik and Hander items above the purchase level: nothing bought pairs with them.
    const auto pool = Gorvane::Merge::ItemsPool::Instance();
    for (int i = 0; c.freeCells >= 0 && FreeCells(GridType::Monster) > c.freeCells; ++i)
        ASSERT_TRUE(pool->CreateItem(i % 2 ? EnemyType::Hander : EnemyType::Grubnik, 1 + i / 2, GridType::Monster));
    ASSERT_EQ(PairsLeft(), 0);
    const auto monster = Grids().GetGrid(GridType::Monster)->ItemsManager();
    const int sold = monster->GetPurchasesCount();

    UntilLeaving();
    const auto& pilot = bot.Lobby();
    if (c.buys) {
        EXPECT_GE(pilot.Buys(), 3) << "through both spent families to the Spider";
        EXPECT_NE(WornIn(Gorvane::Merge::PlayerItemType::Legs), "nothing");
        EXPECT_LT(Economy().GetBalance(ResourceType::Dna), kCoins);
    } else {
        EXPECT_EQ(pilot.Buys() + pilot.FreeBuys(), 0);
        EXPECT_EQ(monster->GetPurchasesCount(), sold);
        EXPECT_FLOAT_EQ(Economy().GetBalance(ResourceType::Dna), kCoins) << "the coins stay";
    }
    EXPECT_EQ(SavedItems(), GridItems());
    UntilTheLevel();
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, SpentFamilyTest,
    ::testing::Values(
        SpentFamilyCase{"EveryFamilySpent", {EnemyType::Grubnik, EnemyType::Hander, EnemyType::Spider}, -1, false},
        SpentFamilyCase{"OneLeftTwoAhead", {EnemyType::Grubnik, EnemyType::Hander}, -1, true},
        SpentFamilyCase{"OneLeftCellsForTheWay", {EnemyType::Grubnik, EnemyType::Hander}, 3, true},
        SpentFamilyCase{"OneLeftNoCellForIt", {EnemyType::Grubnik, EnemyType::Hander}, 2, false}),
    [](const auto& test) { return std::string(test.param.name); });

// A buy button that takes the tap and buys nothing (blocked, as while a locked grid is shown): the bot
// taps it once, sees no purchase and does not tap it again in the visit.
TEST_F(LobbySpendingTest, APurchaseTheLobbyRefusesIsTriedOnce) {
    engine::PlayerPrefs::SetFloat("DNACount", 50000);
    ToTheLobby();
    const auto button = engine::FindObjectOfType<Gorvane::Merge::TentaclesPurchaseButton>();
    ASSERT_TRUE(button);
    button->OnBlock(true);
    const int purchases = Economy().PurchaseCount();

    UntilLeaving();
    EXPECT_EQ(bot.Lobby().Buys(), 1);
    EXPECT_EQ(bot.Lobby().RefusedBuys(), 1);
    EXPECT_EQ(Economy().PurchaseCount(), purchases);
    EXPECT_FLOAT_EQ(Economy().GetBalance(ResourceType::Dna), 50000);
    UntilTheLevel();
}

}  // namespace
}  // namespace gorvane::autoplay::testing
