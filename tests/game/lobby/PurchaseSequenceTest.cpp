/*
 * Drives the Monster grid's purchase sequence without the buy button: ItemsManager is asked for
 * the next family directly, and its answers, the stored counters and the locks on the cells are
 * compared. A level holds a list of families, a reward and the cell whose lock guards it; selling
 * the list through readies the lock and moves on, and the last level repeats. Several tests swap
 * in short lists with Use(), which has to come before their first sale, since it drops the stored
 * progress.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Resources.h"
#include "game/lobby/MergeLevel.h"
#include "game/lobby/screens/MergeLevelScreen.h"
#include "tests/game/lobby/ShopFixture.h"
#include "tests/support/SetField.h"

namespace lobbytest {
namespace {

using Gorvane::Merge::MergeLevel;

class PurchaseSequenceTest : public ShopTest {
protected:
    // Loads by path, for example Merge/Items/Spider/Spider_1. The _1 is the family's first level,
    // which the code counts as level 0.
    static engine::Ptr<BodyItem> FirstLevel(const char* family) {
        const std::string path = std::string("Merge/Items/") + family + "/" + family + "_1";
        return engine::Resources::Load<engine::GameObject>(path)->GetComponent<BodyItem>();
    }
    static MergeLevel Level(std::vector<EnemyType> sequence, engine::Ptr<BodyItem> reward = nullptr,
                            engine::Ptr<Cell> lock = nullptr) {
        return MergeLevel{std::move(sequence), reward, lock};
    }
    // The Monster grid sells from these levels, from the start.
    static void Use(const std::vector<MergeLevel>& levels) {
        // Init takes up the stored progress and sets the locks named in the list, so the keys must
        // be gone and the new list in place before it runs. The function returns void because
        // ASSERT_TRUE needs that.
        for (const char* key :
             {"CurrentMergeLevelMonster", "CurrentItemIndexMonster", "CurrentMergeLevelViewMonster"})
            engine::PlayerPrefs::DeleteKey(key);
        ASSERT_TRUE(engine::testing::SetField(*Items(), "_mergeLevels", levels));
        Items()->Init(*Grid(GridType::Monster));
    }
    static std::string LockText(int cell) { return TextOf(*LockOf(cell), "ProgressBar/Text"); }
    static bool LockBarShown(int cell) {
        return LockOf(cell)->transform().Find("ProgressBar")->gameObject().activeSelf();
    }
    static void OpenLock(int cell) {
        LockOf(cell)->transform().Find("Button")->gameObject().GetComponent<engine::Button>()->Press();
    }
};

TEST_F(PurchaseSequenceTest, AFreshGridShowsLevelOneAndSellsTheFirstFamilyOfItsFirstLevel) {
    const auto items = Items();
    EXPECT_EQ(items->GetLevel(), 1);
    EXPECT_EQ(items->CurrentLevel(), 0);
    EXPECT_EQ(items->GetPurchasesCount(), 0);
    EXPECT_EQ(items->PeekNextItemType(), EnemyType::Hander);
    EXPECT_EQ(items->GetItemsCount(), 6);
    // The stored level counts from 0 and the shown one from 1. They have separate keys, as the
    // shown level goes on rising after the stored one has stopped at the last list.
    EXPECT_EQ(Count("CurrentMergeLevelViewMonster"), 1);
    EXPECT_EQ(Count("CurrentMergeLevelMonster"), 0);
    // Each level's reward waits behind its lock; only the current level's shows its progress.
    EXPECT_EQ(LockText(15), "0/6");
    EXPECT_TRUE(LockBarShown(15));
    EXPECT_FALSE(LockBarShown(14));
    EXPECT_FALSE(LockBarShown(13));
    EXPECT_EQ(Grid(GridType::Monster)->GetEmptyCell(), CellAt(0));
    EXPECT_FALSE(CellAt(15, GridType::Mechanical)->IsNewBodyItem()) << "a locked grid places no locks";
}

TEST_F(PurchaseSequenceTest, AListOfOneEndsItsLevelAtEveryPurchaseAndTheLastLevelRepeats) {
    Use({Level({EnemyType::Spider}), Level({EnemyType::Hander}),
         Level({EnemyType::Grubnik, EnemyType::None})});
    struct Purchase {
        EnemyType sold;
        int level, item, view;
    };
    // A row holds the state after its sale. The start is level 0, item 0, view 1: one Spider ends
    // its list, giving 1, 0, 2. At level 2 Grubnik moves the index to 1, then None, a family like
    // the others here, ends the list; there is no level 3, so the index returns to 0 and the view
    // alone rises to 4.
    const Purchase purchases[] = {
        {EnemyType::Spider, 1, 0, 2}, {EnemyType::Hander, 2, 0, 3},  {EnemyType::Grubnik, 2, 1, 3},
        {EnemyType::None, 2, 0, 4},   {EnemyType::Grubnik, 2, 1, 4}, {EnemyType::None, 2, 0, 5},
    };
    for (const Purchase& p : purchases) {
        SCOPED_TRACE(EnemyTypeName(p.sold) + " at shown level " + std::to_string(p.view));
        EXPECT_EQ(Items()->GetNextItemType(), p.sold);
        EXPECT_EQ(Items()->CurrentLevel(), p.level);
        EXPECT_EQ(Items()->GetPurchasesCount(), p.item);
        EXPECT_EQ(Items()->GetLevel(), p.view);
        EXPECT_EQ(Count("CurrentMergeLevelMonster"), p.level);
        EXPECT_EQ(Count("CurrentItemIndexMonster"), p.item);
        EXPECT_EQ(Count("CurrentMergeLevelViewMonster"), p.view);
    }
}

TEST_F(PurchaseSequenceTest, ASoldThroughListReadiesItsLockAndAnOpenedRewardNeverComesBack) {
    // One repeating level whose reward waits behind cell 12.
    Use({Level({EnemyType::Hander, EnemyType::Grubnik}, FirstLevel("Spider"), CellAt(12))});
    ASSERT_TRUE(LockOf(12));
    EXPECT_EQ(LockText(12), "0/2");
    Items()->GetNextItemType();
    // Twenty frames, a third of a second, pass before the label is read; after the second sale the
    // lock's state is read at once.
    Step(20);
    EXPECT_EQ(LockText(12), "1/2");
    EXPECT_FALSE(LockOf(12)->IsReady());
    Items()->GetNextItemType();
    ASSERT_TRUE(LockOf(12)->IsReady()) << "waits for its press";
    EXPECT_EQ(CellAt(12)->GetLockState(), Cell::kReadyToOpen);

    OpenLock(12);
    ASSERT_NE(CellAt(12)->Item(), nullptr);
    // Kept to compare by identity later: another Spider put in the same cell would fail the check.
    const auto reward = CellAt(12)->Item();
    EXPECT_EQ(reward->Type(), EnemyType::Spider);
    EXPECT_EQ(CellAt(12)->GetLockState(), Cell::kOpened);
    EXPECT_FALSE(CellAt(12)->IsNewBodyItem());
    Wait(2);

    // The list comes round again: the opened lock stays open and gives nothing more.
    Items()->GetNextItemType();
    Items()->GetNextItemType();
    EXPECT_EQ(Items()->GetLevel(), 3);
    EXPECT_EQ(CellAt(12)->GetLockState(), Cell::kOpened);
    EXPECT_EQ(CellAt(12)->Item(), reward);
    EXPECT_FALSE(CellAt(12)->IsNewBodyItem());
}

TEST_F(PurchaseSequenceTest, TheLevelScreenShowsTheRewardOfTheLockThatOpenedNotTheNextLevels) {
    // A list of one makes the first sale both ready the lock on cell 12 and move the sequence to
    // the level whose reward sits behind cell 11. A screen that asked for the current level would
    // name the wrong item.
    Use({Level({EnemyType::Hander}, FirstLevel("Spider"), CellAt(12)),
         Level({EnemyType::Grubnik}, FirstLevel("None"), CellAt(11))});
    Items()->GetNextItemType();
    ASSERT_EQ(Items()->CurrentLevel(), 1) << "the sequence has moved on";
    OpenLock(12);
    Wait(0.7f);
    const auto screen = engine::FindObjectOfType<Gorvane::Merge::MergeLevelScreen>();
    EXPECT_EQ(TextOf(*screen, "Screen/SpellName"), FirstLevel("Spider")->Info().SpellName);
}

TEST_F(PurchaseSequenceTest, StoredProgressPastTheLevelsIsMovedBackWithAWarning) {
    // Both numbers lie past the end: level 40 becomes 3, the last index, and item 77 becomes 3
    // within that list. One warning covers the two.
    engine::PlayerPrefs::SetInt("CurrentMergeLevelMonster", 40);
    engine::PlayerPrefs::SetInt("CurrentItemIndexMonster", 77);
    _log.Clear();
    Items()->Init(*Grid(GridType::Monster));
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 1);
    EXPECT_EQ(Items()->CurrentLevel(), 3);
    EXPECT_EQ(Items()->GetPurchasesCount(), 3) << "the last family of the last list";
    EXPECT_EQ(Items()->PeekNextItemType(), EnemyType::None);
}

TEST_F(PurchaseSequenceTest, ARewardWithoutItsLockCellIsReportedWhenTheManagerLoads) {
    const auto holder = engine::GameObject::Create("Grid without a lock cell");
    // Inactive before AddComponent, so the manager's loading waits for SetActive(true); otherwise
    // it would run before the list without a lock cell was put in.
    holder->SetActive(false);
    const auto items = holder->AddComponent<ItemsManager>();
    ASSERT_TRUE(engine::testing::SetField(
        *items, "_mergeLevels", std::vector<MergeLevel>{Level({EnemyType::Bat}, FirstLevel("Bat"))}));
    _log.Clear();
    holder->SetActive(true);
    EXPECT_TRUE(_log.Contains("merge level 0 has a reward item but no lock cell")) << _log.Problems();
}

}  // namespace
}  // namespace lobbytest
