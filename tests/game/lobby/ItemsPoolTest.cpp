/*
 * Covers how the lobby's items come back from the save data and how new ones are created. Tests
 * fill the saved buckets and preferences first and then open the lobby, since the restore reads
 * them once, shortly after the scene loads. Saved cells return to their places, won items take
 * free cells of open grids, and those that find no place stay pending. Afterwards the buckets are
 * compared with the live cells, because every placement must also be reflected in the save.
 */
#include <any>
#include <string>
#include <vector>

#include "engine/platform/DebugPanel.h"
#include "game/services/Services.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace lobbytest {
namespace {

using Gorvane::Merge::GridCellItems;
using Gorvane::Merge::GridItems;
using Gorvane::Merge::ItemLevels;

class ItemsPoolTest : public LobbyTest {
protected:
    // Every Monster cell but the listed ones holds an item.
    void FillMonsterBut(std::vector<int> free) {
        const auto& cells = Grid(GridType::Monster)->Cells();
        for (int i = 0; i < static_cast<int>(cells.size()); ++i)
            if (!cells[i]->Item() && std::find(free.begin(), free.end(), i) == free.end())
                Put(EnemyType::Grubnik, 7, cells[i]);
    }
    // Flattens the pending won items to lines such as "Monster Spider 0". The pointer form of
    // any_cast gives null for a record of another type, which is then skipped instead of throwing.
    static std::vector<std::string> Pending() {
        std::vector<std::string> out;
        for (const auto& record : Bucket(UserDataSaved::NewMergeParts))
            if (const auto* r = std::any_cast<GridItems>(&record))
                for (const auto& [grid, items] : *r)
                    for (const auto& [family, level] : items)
                        out.push_back(Gorvane::Merge::GridTypeName(grid) + " " + EnemyTypeName(family) + " " +
                                      std::to_string(level));
        return out;
    }
};

TEST_F(ItemsPoolTest, TheLobbyComesBackAsItWasSavedAndOnlyEntriesOutsideTheTableAreLost) {
    SaveCell(GridType::Monster, 0, EnemyType::Hander, 2);
    SaveCell(GridType::Monster, 5, EnemyType::Spider, 0);
    SaveCell(GridType::Mechanical, 3, EnemyType::Rocket, 1);
    SaveCell(GridType::Monster, 6, EnemyType::Hander, 99);  // past the table
    SaveCell(GridType::Monster, 99, EnemyType::Hander, 0);  // no such cell: another one of its grid
    // Saved after the Spider of cell 5, so it is the one that has to move. Cell 1 has gone to the
    // entry of cell 99 by then, which leaves cell 2.
    SaveCell(GridType::Monster, 5, EnemyType::Grubnik, 4);  // the cell is taken: the same
    Bucket(UserDataSaved::MergeParts).emplace_back(std::string("not a grid record"));
    // Worn items are stored apart from the cells, and the tentacles come from a count of their
    // own: a count of 1 gives level 0 on the back.
    Bucket(UserDataSaved::PlayerBodyParts).emplace_back(ItemLevels{{EnemyType::Grubnik, 1}});
    engine::PlayerPrefs::SetInt("UPDTentaclesCount", 1);
    OpenLobby();

    const std::vector<std::string> monster = Contents();
    EXPECT_EQ(monster[0], "Hander 2");
    EXPECT_EQ(monster[1], "Hander 0");
    EXPECT_EQ(monster[2], "Grubnik 4");
    EXPECT_EQ(monster[5], "Spider 0");
    EXPECT_EQ(monster[6], "-");
    EXPECT_EQ(Contents(GridType::Mechanical)[3], "Rocket 1");
    ASSERT_NE(Slot(PlayerItemType::Head)->Item(), nullptr);
    EXPECT_EQ(Slot(PlayerItemType::Head)->Item()->Type(), EnemyType::Grubnik);
    EXPECT_EQ(Slot(PlayerItemType::Head)->Item()->Level(), 1);
    ASSERT_NE(Slot(PlayerItemType::Back)->Item(), nullptr);
    EXPECT_EQ(Slot(PlayerItemType::Back)->Item()->Type(), EnemyType::None);
    EXPECT_EQ(Slot(PlayerItemType::Back)->Item()->Level(), 0);
    // The bucket now holds exactly what came back.
    EXPECT_EQ(SavedCells(),
              (std::vector<std::string>{"Monster 0 Hander 2", "Monster 1 Hander 0", "Monster 2 Grubnik 4",
                                        "Monster 5 Spider 0", "Mechanical 3 Rocket 1"}));
    // The four are the level 99, the cell 99, the taken cell 5 and the record that is no grid
    // record.
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 4) << "one line per dropped or moved entry";
}

// A stored count n gives tentacles of level n - 1, up to level 5: 1 gives 0, 6 gives 5, and 9
// gives 5 as well. A count of 0 gives no item.
struct TentaclesCase {
    int stored;         // -1: never stored
    int expectedLevel;  // -1: no tentacles item
};

// Inherits the fixture's helpers only; the TEST_F cases of ItemsPoolTest are not run again for
// each parameter.
class TentaclesRestoreTest : public ItemsPoolTest, public ::testing::WithParamInterface<TentaclesCase> {};

TEST_P(TentaclesRestoreTest, TheBackSlotGetsTheTentaclesOfTheStoredCount) {
    // For -1 the key is left out altogether, so a missing key and a stored 0 are tested as
    // separate cases.
    if (GetParam().stored >= 0) engine::PlayerPrefs::SetInt("UPDTentaclesCount", GetParam().stored);
    OpenLobby();
    const auto back = Slot(PlayerItemType::Back)->Item();
    if (GetParam().expectedLevel < 0) {
        EXPECT_EQ(back, nullptr);
        return;
    }
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Type(), EnemyType::None);
    EXPECT_EQ(back->Level(), GetParam().expectedLevel);
}

INSTANTIATE_TEST_SUITE_P(Counts, TentaclesRestoreTest,
                         ::testing::Values(TentaclesCase{-1, -1}, TentaclesCase{0, -1}, TentaclesCase{1, 0},
                                           TentaclesCase{6, 5},
                                           TentaclesCase{9, 5}));  // more than the table: its last level

TEST_F(ItemsPoolTest, ALevelOutsideTheRowIsRefusedWithItsLogLine) {
    OpenLobby();
    // Levels run from 0 to 7, so 8 and -1 are the nearest values on either side; neither leaves an
    // item in the grid.
    Pool()->CreateItem(EnemyType::Hander, 8, GridType::Monster);
    EXPECT_TRUE(_log.Contains("<color=blue> Oops, the value is too big </color>"));
    Pool()->CreateItem(EnemyType::Hander, -1, GridType::Monster);
    EXPECT_TRUE(_log.Contains("<color=blue> Oops, the value is too small </color>"));
    EXPECT_EQ(Grid(GridType::Monster)->GetCellWithItem(), nullptr);
    // The highest level is accepted. The item goes to the first free cell and is in the save at
    // once, without a separate call to save.
    Pool()->CreateItem(EnemyType::Hander, 7, GridType::Monster);
    EXPECT_EQ(Contents()[0], "Hander 7");
    EXPECT_EQ(SavedCells(), (std::vector<std::string>{"Monster 0 Hander 7"}));
    // A cell that is taken keeps its item.
    const auto held = CellAt(0)->Item();
    Pool()->CreateItemInCell(EnemyType::Spider, 0, *CellAt(0), false);
    EXPECT_EQ(CellAt(0)->Item(), held);
    EXPECT_EQ(Grid(GridType::Monster)->GetCellsWithItems().size(), 1u);
}

TEST_F(ItemsPoolTest, TwoWonItemsWithOneFreeCellPlaceTheFirstAndKeepTheSecond) {
    SaveWon(GridType::Monster, EnemyType::Hander, 0);
    SaveWon(GridType::Monster, EnemyType::Spider, 0);
    // Cell 11 is the only one left free, so the item saved first, the Hander, takes it and the
    // Spider stays pending.
    for (int i = 0; i < 16; ++i)
        if (i != 11) SaveCell(GridType::Monster, i, EnemyType::Grubnik, 7);
    int announced = 0;
    // Has to listen before the lobby opens, since the event is raised during the restore.
    engine::Delegate<void(GridType)> reserve([&](GridType) { ++announced; });
    Services::OnCreateReservItem += reserve;
    OpenLobby();
    Services::OnCreateReservItem -= reserve;
    EXPECT_EQ(Contents()[11], "Hander 0");
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Pending(), (std::vector<std::string>{"Monster Spider 0"}));
    EXPECT_EQ(SavedCells().size(), 16u);
}

TEST_F(ItemsPoolTest, EachWonItemTakesItsOwnCell) {
    // Here one record carries both items, unlike two separate records. The first must occupy its
    // cell before the second looks for one, or both would choose cell 0.
    Bucket(UserDataSaved::NewMergeParts)
        .emplace_back(GridItems{{GridType::Monster, {{EnemyType::Hander, 0}, {EnemyType::Spider, 0}}}});
    OpenLobby();
    const auto contents = Contents();
    EXPECT_EQ(contents[0], "Hander 0");
    EXPECT_EQ(contents[1], "Spider 0");
    EXPECT_TRUE(Pending().empty());
}

TEST_F(ItemsPoolTest, AWonItemComesAtItsGridsLevelClampedToTheTable) {
    // The items are saved at level 0 but arrive at the grid's level, the state minus one: 3 gives
    // 2, and 40 gives 39, which is cut to the last level, 7.
    engine::PlayerPrefs::SetInt("GridStateMonster", 3);      // level 2
    engine::PlayerPrefs::SetInt("GridStateNecromancy", 40);  // past the table's 8 levels
    SaveWon(GridType::Monster, EnemyType::Hander, 0);
    SaveWon(GridType::Necromancy, EnemyType::Skull, 0);
    OpenLobby();
    EXPECT_EQ(Contents()[0], "Hander 2");
    EXPECT_EQ(Contents(GridType::Necromancy)[0], "Skull 7");
}

TEST_F(ItemsPoolTest, AWonItemOfALockedGridWaitsUntilTheGridIsOpen) {
    SaveWon(GridType::Plants, EnemyType::Bat, 0);
    OpenLobby();
    EXPECT_EQ(Grid(GridType::Plants)->GetCellWithItem(), nullptr);
    // Waiting is a normal outcome: the item stays in the bucket unchanged and nothing is logged as
    // a problem.
    EXPECT_EQ(Pending(), (std::vector<std::string>{"Plants Bat 0"}));
    EXPECT_EQ(_log.Problems(), 0);

    // The next visit, with the grid open.
    engine::PlayerPrefs::SetInt("GridStatePlants", 1);
    // The lobby is left through another scene, so that OpenLobby loads it afresh and restores with
    // Plants open.
    engine::SceneManager::LoadScene(0);
    Step(2);
    OpenLobby();
    EXPECT_EQ(Contents(GridType::Plants)[0], "Bat 0");
    EXPECT_TRUE(Pending().empty());
}

TEST_F(ItemsPoolTest, TheDebugButtonsMakeTheChosenLevelAndRefuseAFullGrid) {
    OpenLobby();
    auto& panel = engine::DebugPanel::Instance();
    ASSERT_TRUE(panel.Find("Merge", "Current Item Level"));
    // The panel counts levels from 1: a choice of 1 creates level 0, and a choice of 0 becomes -1
    // and is refused.
    ASSERT_TRUE(panel.SetValue("Merge", "Current Item Level", "1"));
    ASSERT_TRUE(panel.Invoke("Merge/Monster", "Create Hand"));
    EXPECT_EQ(Contents()[0], "Hander 0");
    ASSERT_TRUE(panel.SetValue("Merge", "Current Item Level", "0"));
    ASSERT_TRUE(panel.Invoke("Merge/Necro", "Create Skull"));
    EXPECT_TRUE(_log.Contains("<color=blue> Oops, the value is too small </color>"));

    // Cell 0 keeps its Hander from above and the rest is filled, so the next creation has nowhere
    // to go; it must log the full grid and replace nothing.
    FillMonsterBut({});
    _log.Clear();
    ASSERT_TRUE(panel.SetValue("Merge", "Current Item Level", "2"));
    ASSERT_TRUE(panel.Invoke("Merge/Monster", "Create Tentacles"));
    EXPECT_TRUE(_log.Contains("ItemsPool: the Monster grid is full"));
    EXPECT_EQ(Contents()[0], "Hander 0");
    // Leaving the lobby takes the buttons off the panel.
    engine::SceneManager::LoadScene(0);
    Step(2);
    EXPECT_EQ(panel.Find("Merge/Monster", "Create Hand"), nullptr);
}

TEST_F(ItemsPoolTest, AnItemOfASlotNeverEquippedAsksForItsFirstShowHint) {
    OpenLobby();
    std::vector<EnemyType> hinted;
    engine::Delegate<void(engine::Ptr<BodyItem>)> hint(
        [&](engine::Ptr<BodyItem> item) { hinted.push_back(item->Type()); });
    Services::OnFirstShowItem += hint;
    Put(EnemyType::Hander, 0, CellAt(0));
    // Equipping marks the hands slot as used, so the next Hander asks for no hint. The Spider
    // belongs to a slot not used yet and does ask, which gives two hints for three items.
    Slot(PlayerItemType::Hands)->SetItem(*CellAt(0)->Item(), true);  // the hands slot has been used
    Put(EnemyType::Hander, 1, CellAt(1));
    Put(EnemyType::Spider, 0, CellAt(2));
    Services::OnFirstShowItem -= hint;
    EXPECT_EQ(hinted, (std::vector<EnemyType>{EnemyType::Hander, EnemyType::Spider}));
}

TEST_F(ItemsPoolTest, NothingIsSavedBeforeTheGridsAreRestored) {
    SaveCell(GridType::Monster, 4, EnemyType::Spider, 2);
    engine::SceneManager::LoadScene(kLobbyScene);
    // Two frames are about 0.03 s, so the pool already exists but its grids are still empty.
    Step(2);  // the restore waits 0.15 s
    ASSERT_TRUE(Pool());
    // Saving now would replace the bucket with the empty grids and lose the Spider. The pool has
    // to refuse until the restore is done, and it logs that it did.
    Services::CallOnSaveMergeLobby();
    EXPECT_EQ(SavedCells(), (std::vector<std::string>{"Monster 4 Spider 2"}));
    EXPECT_TRUE(_log.Contains("ItemsPool: the grids are not restored yet; nothing is saved"));
}

}  // namespace
}  // namespace lobbytest
