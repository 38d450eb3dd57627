/*
 * Works on the grids themselves: their saved states, upgrade prices, scrolling, cell queries,
 * reward locks and the values handed over when the lobby module starts. The tests open the lobby
 * once and then call the grids, state managers and cells directly, often without the panels that
 * normally sit between them and the player. Tokens, ready flags and states are separate, so a test
 * that skips the panel spends the tokens itself before it raises a state. States and the start
 * grid are checked through PlayerPrefs as well as through the live objects.
 */
#include <string>
#include <vector>

#include "engine/platform/TessikGameConfig.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/phaser/DifficultyLevelType.h"
#include "game/lobby/LobbyButton.h"
#include "game/lobby/LockItem.h"
#include "game/lobby/MergeGridStateManager.h"
#include "game/lobby/MergeLobbyController.h"
#include "game/services/GameEconomy.h"
#include "game/services/Services.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace lobbytest {
namespace {

using Gorvane::Merge::GridsManager;
using Gorvane::Merge::LockItem;

class GridsTest : public LobbyTest {
protected:
    // The lobby is already open when a test body starts, so a preference set in a body is seen
    // only by code that reads it after that point.
    void SetUp() override {
        LobbyTest::SetUp();
        OpenLobby();
    }
    static engine::Ptr<Gorvane::Merge::MergeGridStateManager> State(GridType type) {
        return Grid(type)->StateManager();
    }
    static Gorvane::GridTokens& Tokens() { return *Gorvane::GameEconomy::Instance()->GridTokens(); }
    static engine::Ptr<LockItem> LockTemplate() {
        return engine::Resources::Load<engine::GameObject>("Merge/LockItem")->GetComponent<LockItem>();
    }
    // The position is relative to the parent. The shown grid rests at 0 and its neighbours 12.5
    // apart, later grids to the left.
    static float LocalX(GridType type) { return Grid(type)->transform().localPosition().x; }
};

TEST_F(GridsTest, AFirstRunOpensTheMonsterGridAndLocksTheOthers) {
    // The default of -1 tells a key that was never written from a stored 0, which means locked.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GridStateMonster", -1), 1);
    for (const char* locked : {"GridStateMechanical", "GridStatePlants", "GridStateNecromancy"})
        EXPECT_EQ(engine::PlayerPrefs::GetInt(locked, -1), 0) << locked;
    EXPECT_EQ(Grid(GridType::Monster)->CurrentLevel(), 0);
    // A locked grid has level -1, one below its state of 0.
    EXPECT_EQ(Grid(GridType::Plants)->CurrentLevel(), -1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LastGridIndex", -1), 0);
}

TEST_F(GridsTest, EachUpgradeRaisesTheLevelAndTheLastCostServesEveryLaterState) {
    std::vector<std::pair<GridType, int>> upgrades;
    engine::Delegate<void(GridType, int)> heard(
        [&](GridType t, int level) { upgrades.emplace_back(t, level); });
    Services::OnUpradeGrid += heard;
    const auto state = State(GridType::Monster);
    std::vector<int> costs{state->UpgradeCost()};
    for (int i = 0; i < 3; ++i) {
        // Upgrade() asks for no tokens and takes none; paying is the caller's part. Three calls
        // lead Monster from state 1 to 4, that is from level 0 to 3.
        state->Upgrade();
        costs.push_back(state->UpgradeCost());
    }
    Services::OnUpradeGrid -= heard;
    // The cost is read before the first upgrade and after each one. The list ends at 30, so the
    // state after that asks 30 again instead of reading past the end.
    EXPECT_EQ(costs, (std::vector<int>{10, 20, 30, 30}));
    EXPECT_EQ(Grid(GridType::Monster)->CurrentLevel(), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GridStateMonster", 0), 4);
    ASSERT_EQ(upgrades.size(), 3u);
    EXPECT_EQ(upgrades.front().second, 1) << "raised with the grid's new current level";
    EXPECT_EQ(upgrades.back().second, 3);
}

TEST_F(GridsTest, TheActionBadgeIsRecomputedAfterEachSpend) {
    Tokens().AddToken(GridType::Monster, 25);
    const auto monster = State(GridType::Monster);
    // Set by hand in place of the panel, so that the flag is true before the spend and has
    // something to lose.
    monster->SetUpgradeReady(true);  // the panel saw 25 of 10
    // 25 - 10 leaves 15, short of the next price of 20. Tokens are spent before Upgrade(), which
    // recomputes the flag from the balance it finds; in the other order it would still see 25.
    ASSERT_TRUE(Tokens().SpendTokens(GridType::Monster, 10));
    monster->Upgrade();
    EXPECT_FALSE(monster->UpgradeReady()) << "15 left of the next 20";
    EXPECT_FALSE(monster->CheckAction());

    Tokens().AddToken(GridType::Mechanical, 40);
    const auto mechanical = State(GridType::Mechanical);
    // Unlocking has to clear this flag and judge the upgrade anew: 40 - 15 = 25 covers the first
    // upgrade's price of 15, so the badge passes from one action to the other.
    mechanical->SetLockReady(true);
    std::vector<GridType> unlocked;
    engine::Delegate<void(GridType)> heard([&](GridType t) { unlocked.push_back(t); });
    Services::OnGridUnlock += heard;
    ASSERT_TRUE(Tokens().SpendTokens(GridType::Mechanical, 15));
    mechanical->OnUnlock();
    Services::OnGridUnlock -= heard;
    EXPECT_EQ(unlocked, (std::vector<GridType>{GridType::Mechanical}));
    EXPECT_FALSE(mechanical->LockReady());
    EXPECT_TRUE(mechanical->UpgradeReady()) << "25 left of the first upgrade's 15";
    EXPECT_EQ(Grid(GridType::Mechanical)->CurrentLevel(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GridStateMechanical", 0), 1);
}

TEST_F(GridsTest, ShowingALockedGridKeepsTheLastOpenOneAsTheStartGrid) {
    auto& grids = *GridsManager::Instance();
    std::vector<bool> blocked;
    engine::Delegate<void(bool)> heard([&](bool b) { blocked.push_back(b); });
    Services::OnBlockButton += heard;
    grids.SetActiveGrid(GridType::Mechanical);
    Services::OnBlockButton -= heard;
    // Exactly one call with true is expected, so a second, contradicting call would fail as well.
    EXPECT_EQ(blocked, (std::vector<bool>{true})) << "a locked grid blocks the buy button";
    EXPECT_EQ(grids.CurrentType(), GridType::Mechanical);
    EXPECT_TRUE(Grid(GridType::Mechanical)->IsActive());
    EXPECT_FALSE(Grid(GridType::Monster)->IsActive());
    // Index 0 is Monster. The locked grid is on screen but is not stored, so the next visit would
    // not start on it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LastGridIndex", -1), 0);
    // Once Mechanical is unlocked and shown again, its index 1 replaces the stored 0.
    State(GridType::Mechanical)->OnUnlock();
    grids.SetActiveGrid(GridType::Mechanical);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LastGridIndex", -1), 1);
}

TEST_F(GridsTest, AScrollStartedMidWayStillEndsOnAGrid) {
    auto& grids = *GridsManager::Instance();
    grids.SetActiveGrid(GridType::Mechanical);
    Step(15);  // a quarter of a second into the half-second scroll
    EXPECT_GT(LocalX(GridType::Mechanical), -12.5f);
    EXPECT_LT(LocalX(GridType::Mechanical), 0.0f);
    // The second scroll starts while the grids stand between two resting places. Its targets must
    // come from the grid chosen and not from the current offsets, or the row would stay shifted by
    // the unfinished part.
    grids.SetActiveGrid(GridType::Plants);
    // Forty frames are two thirds of a second, longer than the scroll. Plants is the third grid,
    // so Monster ends two widths away, at 2 * 12.5 = 25.
    Step(40);
    EXPECT_NEAR(LocalX(GridType::Plants), 0.0f, 1e-4f);
    EXPECT_NEAR(LocalX(GridType::Monster), 25.0f, 1e-4f);
    grids.SetActiveGrid(GridType::Monster);
    Step(40);
    EXPECT_NEAR(LocalX(GridType::Monster), 0.0f, 1e-4f);
    // Necromancy is three places after Monster: 3 * -12.5 = -37.5.
    EXPECT_NEAR(LocalX(GridType::Necromancy), -37.5f, 1e-4f);
}

TEST_F(GridsTest, QueriesSkipLocksAndOffersAndTheLastEmptyCellIsNeverTheFirst) {
    // A grid that is still locked has no reward locks of its own yet.
    constexpr GridType kType = GridType::Plants;
    const auto grid = Grid(kType);
    // Cell 0 becomes an offer and cell 1 gets a lock. Both hold no item, yet neither counts as
    // empty, which makes cell 2 the first free one.
    CellAt(0, kType)->SetIsReward(true);
    CellAt(1, kType)->SetLockItem(LockTemplate(), EnemyType::Rocket, false);
    EXPECT_EQ(grid->GetEmptyCell(), CellAt(2, kType));
    // The levels repeat as 2, 0, 1 from cell 2 on, so cells 2, 5, 8, 11 and 14 all hold level 2.
    for (int i = 2; i < 16; ++i)
        Put(EnemyType::Hander, i % 3, CellAt(i, kType));
    EXPECT_EQ(grid->GetEmptyCell(), nullptr);
    CellAt(0, kType)->SetIsReward(false);
    EXPECT_EQ(grid->GetEmptyCell(), CellAt(0, kType));
    // A caller must expect null here even though the grid still has a free cell.
    EXPECT_EQ(grid->GetLastEmptyCell(), nullptr) << "cell 0 is never the last empty cell";
    EXPECT_EQ(grid->GetNewItemsCells(), (std::vector<engine::Ptr<Cell>>{CellAt(1, kType)}));
    // Cell 2 holds level 2 and the next cell with an equal item is 5, which makes them the pair.
    EXPECT_EQ(grid->GetCellsWithItemsRedyToMerge(),
              (std::vector<engine::Ptr<Cell>>{CellAt(2, kType), CellAt(5, kType)}));
    EXPECT_EQ(grid->GetCellWithMaxLevelItem(), CellAt(2, kType)) << "the first of the highest level";
    EXPECT_EQ(grid->GetCellWithItem(PlayerItemType::Hands), CellAt(2, kType));
}

TEST_F(GridsTest, TwoLocksWithRewardsOfOneFamilyEachPayTheirOwn) {
    CellAt(3)->SetLockItem(LockTemplate(), EnemyType::Rocket, false);
    CellAt(9)->SetLockItem(LockTemplate(), EnemyType::Rocket, false);
    ASSERT_TRUE(CellAt(3)->IsNewBodyItem());
    // A still locked cell asks for its help message when touched.
    int help = 0;
    engine::Delegate<void()> heard([&] { ++help; });
    Services::OnShowHelpLockCell += heard;
    // The press alone gives no reward, since nothing has made the lock ready yet.
    Press(At(*CellAt(3)));
    Release(At(*CellAt(3)));
    Services::OnShowHelpLockCell -= heard;
    EXPECT_EQ(help, 1);

    // Opening takes two steps: the cell is made ready, and only the press on the lock's button
    // creates the item, removes the new-item mark and hides the lock.
    CellAt(3)->RedyToOpen();
    const auto lock3 = CellAt(3)->GetLockItem();
    ASSERT_TRUE(lock3->IsReady());
    EXPECT_EQ(CellAt(3)->Item(), nullptr) << "the lock waits for its press";
    auto button = lock3->gameObject().transform().Find("Button")->gameObject().GetComponent<engine::Button>();
    button->Press();
    EXPECT_EQ(Contents()[3], "Rocket 0");
    EXPECT_FALSE(CellAt(3)->IsNewBodyItem());
    EXPECT_FALSE(lock3->gameObject().activeSelf());

    // The reward already paid in cell 3 must not count for cell 9: what was paid is kept for each
    // cell, not for each item family.
    CellAt(9)->RedyToOpen();
    CellAt(9)
        ->GetLockItem()
        ->gameObject()
        .transform()
        .Find("Button")
        ->gameObject()
        .GetComponent<engine::Button>()
        ->Press();
    EXPECT_EQ(Contents()[9], "Rocket 0") << "the second lock of the family pays its reward too";

    // On later visits neither shows a lock.
    CellAt(3)->SetLockItem(LockTemplate(), EnemyType::Rocket, false);
    CellAt(9)->SetLockItem(LockTemplate(), EnemyType::Rocket, false);
    EXPECT_FALSE(CellAt(3)->IsNewBodyItem());
    EXPECT_FALSE(CellAt(9)->IsNewBodyItem());
    EXPECT_EQ(CellAt(3)->GetLockItem(), nullptr);
}

TEST_F(GridsTest, TheGridsPresentWaitsForAPressOnlyWhileItsTutorialRuns) {
    // The last argument marks the grid's present. It is ready to open from the start, with no call
    // to RedyToOpen, and waits for a click.
    CellAt(0)->SetLockItem(LockTemplate(), EnemyType::Spider, true);
    ASSERT_NE(CellAt(0)->GetLockItem(), nullptr);
    EXPECT_TRUE(CellAt(0)->GetLockItem()->UseClick());
    EXPECT_EQ(CellAt(0)->GetLockState(), Cell::kReadyToOpen);

    // Step 3 lies past the tutorial. The step is read when the lock is set, so another cell is
    // used instead of changing the one above.
    engine::PlayerPrefs::SetInt("GridTutorialStep", 3);
    CellAt(4)->SetLockItem(LockTemplate(), EnemyType::Hander, true);
    EXPECT_EQ(CellAt(4)->GetLockItem(), nullptr);
    EXPECT_FALSE(CellAt(4)->IsNewBodyItem());
    EXPECT_EQ(CellAt(4)->GetLockState(), Cell::kOpened);
    EXPECT_EQ(CellAt(4)->Item(), nullptr) << "a present past its tutorial gives nothing";
}

TEST_F(GridsTest, ALockShowsItsProgressWithoutDividingByZero) {
    CellAt(3)->SetLockItem(LockTemplate(), EnemyType::Rocket, false);
    const auto lock = CellAt(3)->GetLockItem();
    const auto line = lock->transform().Find("ProgressBar/Line")->gameObject().GetComponent<engine::Image>();
    const auto text = lock->transform().Find("ProgressBar/Text")->gameObject().GetComponent<engine::Text>();
    // The fill is read half a second later, when it has reached 3 / 5 = 0.6; the text carries the
    // plain numbers.
    lock->UpdateView(3, 5);
    Step(30);
    EXPECT_NEAR(line->fillAmount(), 0.6f, 1e-4f);
    EXPECT_EQ(text->text(), "3/5");
    // A target of 0 counts as complete, so the line is full while the text still says 0/0.
    lock->UpdateView(0, 0);
    Step(30);
    EXPECT_NEAR(line->fillAmount(), 1.0f, 1e-4f);
    EXPECT_EQ(text->text(), "0/0");
}

TEST_F(GridsTest, TheLobbyModuleTakesTheDifficultyAndTheRemoteUnlockPrices) {
    TessikGameConfig config;
    config.plants_grid_tokens_count = 7;
    config.undead_grid_tokens_count = 9;
    config.use_sound = 0;
    // The module takes its parameters by position, and std::any keeps the exact type. The explicit
    // std::int32_t and std::string matter: a bare literal would be stored as a const char* and a
    // cast to std::string would fail.
    const std::vector<std::any> parameters{std::int32_t{3}, std::string("Levels/Mix_Geometries/LVL_4"),
                                           DifficultyLevelType::Boss, config};
    engine::FindObjectOfType<Gorvane::MergeLobbyController>()->InitModule(parameters);
    EXPECT_EQ(Grid(GridType::Plants)->UnlockGridCost(), 7);
    EXPECT_EQ(Grid(GridType::Necromancy)->UnlockGridCost(), 9);
    // No remote price is set here for Mechanical, so its price stays at 15 while the other two are
    // replaced.
    EXPECT_EQ(Grid(GridType::Mechanical)->UnlockGridCost(), 15) << "scene value";
    EXPECT_EQ(engine::FindObjectOfType<Gorvane::Merge::LobbyButton>()->DifficultyValue(), "DIFFICULTY: BOSS");
    EXPECT_EQ(Gorvane::AudioManager::Instance()->EnableAudio(), 0) << "the remote sound switch";
}

}  // namespace
}  // namespace lobbytest
