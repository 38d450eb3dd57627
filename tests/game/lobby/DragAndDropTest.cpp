/*
 * Plays the merge lobby through the pointer: items are put on grid cells or hero slots, dragged,
 * and then checked for where they ended up, what was announced and what was saved. A press makes
 * the item under it the current one, and the release decides whether it moves, merges, swaps, is
 * equipped or goes back. Putting an item on a cell does not save, but a release does, even with
 * nothing carried, so the saved list can be read after a drag. Listeners on the shared Services
 * events are removed again by the test that added them.
 */
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/lobby/ItemIndicator.h"
#include "game/lobby/ItemModelContainer.h"
#include "game/services/Services.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace lobbytest {
namespace {

using Gorvane::Merge::ACell;

// Starts each test with the lobby already open, so that the cells, slots and manager can be used
// from the first line.
class DragAndDropTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        OpenLobby();
    }
};

TEST_F(DragAndDropTest, AnItemDroppedOnAFreeCellMovesThereAndTheLobbyIsSaved) {
    const auto item = Put(EnemyType::Hander, 0, CellAt(0));
    Drag(*CellAt(0), *CellAt(5));
    EXPECT_EQ(CellAt(5)->Item(), item);
    EXPECT_EQ(CellAt(0)->Item(), nullptr);
    EXPECT_EQ(item->GetCell(), engine::Ptr<ACell>(CellAt(5)));
    EXPECT_EQ(At(*item), At(*CellAt(5)));
    // A saved cell reads as grid, cell index, family and level, so this is a level 0 Hander in
    // cell 5 of the Monster grid. A leftover record for cell 0 would make the list longer and
    // fail.
    EXPECT_EQ(SavedCells(), (std::vector<std::string>{"Monster 5 Hander 0"}));
    EXPECT_EQ(Manager()->CurrentBodyItem(), nullptr);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(DragAndDropTest, WhileCarriedTheItemFollowsThePointerAboveTheGrid) {
    const auto item = Put(EnemyType::Hander, 0, CellAt(0));
    // Press and Move are called apart from Release here, because the carried state can only be
    // seen while the pointer is down.
    Press(At(*CellAt(0)));
    EXPECT_EQ(Manager()->CurrentBodyItem(), item);
    Move(At(*CellAt(6)));
    EXPECT_NEAR(At(*item).x, At(*CellAt(6)).x, 0.2f);
    // The height is checked more tightly than x: the item is held at a fixed lift over the grid,
    // while sideways it only has to be near the pointer.
    EXPECT_NEAR(At(*item).y, 0.1f + Gorvane::Merge::MergeLobbyManager::kCarryHeight, 1e-3f);
    EXPECT_EQ(Manager()->TempCell(), engine::Ptr<ACell>(CellAt(6)));
    EXPECT_TRUE(CellAt(6)->transform().Find("Selection")->gameObject().activeSelf())
        << "the cell answers its event";
    Release(At(*CellAt(6)));
    EXPECT_FALSE(CellAt(6)->transform().Find("Selection")->gameObject().activeSelf());
}

TEST_F(DragAndDropTest, AnItemDroppedOnItsOwnCellGoesBack) {
    const auto item = Put(EnemyType::Grubnik, 1, CellAt(3));
    Press(At(*CellAt(3)));
    Release(At(*CellAt(3)));
    EXPECT_EQ(CellAt(3)->Item(), item);
    EXPECT_EQ(At(*item), At(*CellAt(3)));
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(DragAndDropTest, AnItemDroppedBesideTheGridGoesBackToItsCell) {
    const auto item = Put(EnemyType::Grubnik, 1, CellAt(3));
    // Nine units to the side is far enough to miss the cells, so the release finds nothing that
    // takes the item.
    Drag(At(*CellAt(3)), At(*CellAt(3)) + engine::Vector3{9, 0, 0});  // the lobby floor
    EXPECT_EQ(CellAt(3)->Item(), item);
    EXPECT_EQ(At(*item), At(*CellAt(3)));
}

TEST_F(DragAndDropTest, TwoEqualItemsMergeIntoTheNextLevelAndTheOldOnesAreDestroyed) {
    const auto a = Put(EnemyType::Hander, 2, CellAt(0));
    const auto b = Put(EnemyType::Hander, 2, CellAt(1));
    std::vector<std::string> heard;
    // The delegates are named variables because the same ones must be handed to -= afterwards.
    // They capture locals by reference, so leaving them subscribed would let a later test call
    // into variables that no longer exist.
    engine::Delegate<void(engine::Ptr<BodyItem>)> created(
        [&](engine::Ptr<BodyItem> item) { heard.push_back("created " + std::to_string(item->Level())); });
    engine::Delegate<void()> merged([&] { heard.push_back("merged"); });
    Services::OnCreateNewItemAfterMerge += created;
    Services::OnMergeItemsMerged += merged;
    Drag(*CellAt(0), *CellAt(1));
    Services::OnCreateNewItemAfterMerge -= created;
    Services::OnMergeItemsMerged -= merged;

    // Both the order and the level matter: two level 2 items give one of level 3, and its creation
    // is announced before the merge itself.
    EXPECT_EQ(heard, (std::vector<std::string>{"created 3", "merged"}));
    EXPECT_EQ(a, nullptr) << "merged items are destroyed, not left inactive";
    EXPECT_EQ(b, nullptr);
    ASSERT_NE(CellAt(1)->Item(), nullptr);
    EXPECT_EQ(CellAt(1)->Item()->Level(), 3);
    EXPECT_EQ(CellAt(0)->Item(), nullptr);
    EXPECT_EQ(SavedCells(), (std::vector<std::string>{"Monster 1 Hander 3"}));
}

TEST_F(DragAndDropTest, TwoItemsAtTheTopLevelDoNotMerge) {
    // Level 7 is the last one, so there is nothing for the pair to become, and equal items are not
    // swapped either.
    const auto a = Put(EnemyType::Hander, 7, CellAt(0));
    const auto b = Put(EnemyType::Hander, 7, CellAt(1));
    Drag(*CellAt(0), *CellAt(1));
    EXPECT_EQ(CellAt(0)->Item(), a) << "the carried one went back";
    EXPECT_EQ(CellAt(1)->Item(), b);
    EXPECT_EQ(At(*a), At(*CellAt(0)));
}

TEST_F(DragAndDropTest, DifferentItemsOfOneGridSwapCells) {
    const auto a = Put(EnemyType::Hander, 0, CellAt(0));
    const auto b = Put(EnemyType::Spider, 1, CellAt(1));
    Drag(*CellAt(0), *CellAt(1));
    EXPECT_EQ(CellAt(0)->Item(), b);
    EXPECT_EQ(CellAt(1)->Item(), a);
    // The link runs both ways, so the item pushed aside must also know its new cell, not just be
    // listed by it.
    EXPECT_EQ(b->GetCell(), engine::Ptr<ACell>(CellAt(0)));
}

TEST_F(DragAndDropTest, AnItemDroppedOnAnySlotGoesToTheSlotOfItsTypeAndCountsForTheStats) {
    const auto item = Put(EnemyType::Hander, 1, CellAt(0));
    Drag(*CellAt(0), *Slot(PlayerItemType::Head));  // not its slot: the hero still takes it
    EXPECT_EQ(Slot(PlayerItemType::Hands)->Item(), item);
    EXPECT_EQ(Slot(PlayerItemType::Head)->Item(), nullptr);
    EXPECT_EQ(CellAt(0)->Item(), nullptr);
    EXPECT_EQ(Slot(PlayerItemType::Hands)->EquippedItem(), item);
    // The fallback of 0 makes a key that was never written fail the check in the same way as a
    // stored 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ShowHands", 0), 1);
    EXPECT_TRUE(SavedCells().empty()) << "slots are not grid cells";
}

TEST_F(DragAndDropTest, TheHeroModelTakesAnItemIntoTheSlotOfItsTypeWhileTheSlotsAreOn) {
    // The model is found as a sibling of the hero's slots, by way of the first slot's parent.
    const auto model = Manager()->PlayerItems().front()->transform().parent()->Find("Model");
    const engine::Vector3 onModel = model->position() + engine::Vector3{0, 2, 0};
    Manager()->EnablePlayerCells(false);
    const auto item = Put(EnemyType::Spider, 0, CellAt(0));
    Drag(At(*CellAt(0)), onModel);
    EXPECT_EQ(CellAt(0)->Item(), item) << "with the slots off the model takes nothing";
    Manager()->EnablePlayerCells(true);
    // Repeats the same drag from cell 0, which works only because the refused item went back
    // there.
    Drag(At(*CellAt(0)), onModel);
    EXPECT_EQ(Slot(PlayerItemType::Legs)->Item(), item);
}

TEST_F(DragAndDropTest, PickUpDropAndMergeEachPlayTheirSound) {
    Put(EnemyType::Hander, 3, CellAt(0));
    Put(EnemyType::Hander, 3, CellAt(1));
    auto& audio = engine::AudioSystem::Instance();
    // Sounds played before this point, such as any from opening the lobby, are left out by
    // starting the comparison at this count.
    const std::size_t before = audio.played().size();
    Drag(*CellAt(0), *CellAt(2));
    Step(30);  // the sounds end
    Drag(*CellAt(2), *CellAt(1));
    std::vector<std::string> clips;
    for (std::size_t i = before; i < audio.played().size(); ++i)
        clips.push_back(audio.played()[i].clip);
    EXPECT_EQ(clips, (std::vector<std::string>{"ItemUp", "ItemDown", "ItemUp", "Merge"}));
    EXPECT_FLOAT_EQ(audio.played().back().source->pitch(), 1.3f) << "pitched by the merged level";
}

TEST_F(DragAndDropTest, AnItemForASlotTheHeroLacksGoesHome) {
    const auto item = Put(EnemyType::Hander, 1, CellAt(0));
    // Removes the slot at once, so it is already gone when the drop looks for the place of a Hands
    // item. The drop itself lands on the Head slot, which must not take the item as a substitute.
    engine::DestroyImmediate(&Slot(PlayerItemType::Hands)->gameObject());
    Drag(At(*CellAt(0)), At(*Slot(PlayerItemType::Head)));
    EXPECT_EQ(CellAt(0)->Item(), item);
    EXPECT_EQ(At(*item), At(*CellAt(0)));
    EXPECT_EQ(Slot(PlayerItemType::Head)->Item(), nullptr);
}

TEST_F(DragAndDropTest, AnEquippedItemSwapsWithAnItemOfItsSlotFromTheSameGrid) {
    const auto worn = Put(EnemyType::Grubnik, 0, CellAt(0));
    Drag(*CellAt(0), *Slot(PlayerItemType::Head));
    ASSERT_EQ(Slot(PlayerItemType::Head)->Item(), worn);
    // Cell 4 is used instead of cell 0 so that the result shows where the worn item goes: to the
    // cell its replacement came from, not to the one it once had.
    const auto next = Put(EnemyType::Grubnik, 2, CellAt(4));
    Drag(*CellAt(4), *Slot(PlayerItemType::Head));
    EXPECT_EQ(Slot(PlayerItemType::Head)->Item(), next);
    EXPECT_EQ(CellAt(4)->Item(), worn) << "the worn one takes the cell the new one left";
    EXPECT_EQ(Slot(PlayerItemType::Head)->EquippedItem(), next);
}

TEST_F(DragAndDropTest, AMergeOnASlotEquipsTheNextLevel) {
    const auto worn = Put(EnemyType::Spider, 0, CellAt(0));
    Drag(*CellAt(0), *Slot(PlayerItemType::Legs));
    Put(EnemyType::Spider, 0, CellAt(1));
    // The slot already holds an equal Spider, so the drop merges in place: two of level 0 become
    // one of level 1 and both old items are destroyed.
    Drag(*CellAt(1), *Slot(PlayerItemType::Legs));
    ASSERT_NE(Slot(PlayerItemType::Legs)->Item(), nullptr);
    EXPECT_EQ(Slot(PlayerItemType::Legs)->Item()->Level(), 1);
    EXPECT_EQ(worn, nullptr);
    EXPECT_EQ(CellAt(1)->Item(), nullptr);
}

TEST_F(DragAndDropTest, ASwapThatWouldSendAnItemToAFullGridIsRefused) {
    // A Mechanical item on the back: a Monster back item (the tentacles) dropped on it sends the jetpack
    // home to the Mechanical grid, which is full here.
    const auto mechanical = Grid(GridType::Mechanical);
    const auto jetpack = Put(EnemyType::Jetpack, 0, mechanical->Cells()[0]);
    Slot(PlayerItemType::Back)->SetItem(*jetpack, true);
    // Fills whichever cells are empty after the jetpack has gone to the slot, so that no place is
    // left for it to return to.
    for (const auto& cell : mechanical->Cells())
        if (!cell->Item()) Put(EnemyType::Rocket, 0, cell);
    // EnemyType::None on a Monster cell makes the tentacles here; it does not mean an empty cell.
    const auto tentacles = Put(EnemyType::None, 0, CellAt(0));
    Drag(*CellAt(0), *Slot(PlayerItemType::Back));
    EXPECT_EQ(Slot(PlayerItemType::Back)->Item(), jetpack) << "nothing moved";
    EXPECT_EQ(CellAt(0)->Item(), tentacles);
    EXPECT_EQ(At(*tentacles), At(*CellAt(0))) << "the dropped item went back, not left where it fell";
    // With a free cell at home the same drop swaps.
    engine::DestroyImmediate(&mechanical->Cells()[5]->Item()->gameObject());
    // Cell 5 is now the one free place in the Mechanical grid, so the jetpack has to land there.
    Drag(*CellAt(0), *Slot(PlayerItemType::Back));
    EXPECT_EQ(Slot(PlayerItemType::Back)->Item(), tentacles);
    EXPECT_EQ(mechanical->Cells()[5]->Item(), jetpack);
}

TEST_F(DragAndDropTest, APressOnAnEmptyCellOrBesideTheGridStartsNoDrag) {
    Press(At(*CellAt(2)));
    EXPECT_EQ(Manager()->CurrentBodyItem(), nullptr);
    // The first press is released before the second, so that each one is judged as a fresh start.
    Release(At(*CellAt(2)));
    Press(At(*CellAt(2)) + engine::Vector3{9, 0, 0});
    EXPECT_EQ(Manager()->CurrentBodyItem(), nullptr);
    Release(At(*CellAt(2)));
}

TEST_F(DragAndDropTest, ARewardOfferCannotBeTakenAndIsNotSaved) {
    const auto offer = Put(EnemyType::Hander, 0, CellAt(6));
    CellAt(6)->SetIsReward(true);
    Drag(*CellAt(6), *CellAt(7));
    EXPECT_EQ(CellAt(6)->Item(), offer);
    EXPECT_EQ(CellAt(7)->Item(), nullptr);
    // The release saves even when nothing is carried, so an empty list shows that the offer was
    // skipped and not that no save took place.
    EXPECT_TRUE(SavedCells().empty());
}

TEST_F(DragAndDropTest, WhileAScreenIsUpThePointerIsIgnored) {
    const auto item = Put(EnemyType::Hander, 0, CellAt(0));
    Services::CallOnShowMergeScreen(true);
    Drag(*CellAt(0), *CellAt(5));
    EXPECT_EQ(CellAt(0)->Item(), item);
    Services::CallOnShowMergeScreen(false);
    // The same drag now succeeds, which shows that the screen was what blocked the first one.
    Drag(*CellAt(0), *CellAt(5));
    EXPECT_EQ(CellAt(5)->Item(), item);
}

TEST_F(DragAndDropTest, PickingUpDimsTheItemsThatCannotMergeUntilTheDrop) {
    Put(EnemyType::Hander, 0, CellAt(0));
    const auto same = Put(EnemyType::Hander, 0, CellAt(1));
    const auto other = Put(EnemyType::Spider, 0, CellAt(2));
    const auto dimmed = Gorvane::Merge::GridsManager::Instance()->LockMaterial();
    // Looks at the first mesh renderer only, and compares the material by identity with the one
    // the grids manager uses for locked items.
    const auto materialOf = [](const engine::Ptr<BodyItem>& item) {
        return item->ModelContainer()->MeshRenderers().front()->sharedMaterial();
    };
    Press(At(*CellAt(0)));
    EXPECT_EQ(materialOf(other), dimmed);
    EXPECT_NE(materialOf(same), dimmed);
    Release(At(*CellAt(0)));
    EXPECT_NE(materialOf(other), dimmed);
}

TEST_F(DragAndDropTest, AGridUpgradeLiftsItsItemsBelowTheNewLevelByOneLevel) {
    const auto low = Put(EnemyType::Hander, 0, CellAt(0));
    const auto high = Put(EnemyType::Spider, 3, CellAt(1));
    const auto worn = Put(EnemyType::Grubnik, 0, CellAt(2));
    Slot(PlayerItemType::Head)->SetItem(*worn, true);
    // An upgrade to level 2 raises the Hander from 0 to 1, not straight to 2, and leaves the level
    // 3 Spider as the same object. The worn Grubnik is lifted as well, since it belongs to the
    // Monster grid although it sits in a slot.
    Services::CallOnUpradeGrid(GridType::Monster, 2);
    ASSERT_NE(CellAt(0)->Item(), nullptr);
    EXPECT_EQ(CellAt(0)->Item()->Level(), 1) << "one level at most";
    EXPECT_EQ(CellAt(1)->Item(), high) << "already at or above the level";
    EXPECT_EQ(Slot(PlayerItemType::Head)->Item()->Level(), 1);
    // Lets a frame pass before the old pointers are expected to read as null.
    Step();
    EXPECT_EQ(low, nullptr) << "lifted items are destroyed";
    EXPECT_EQ(worn, nullptr);
    // Another grid's upgrade leaves the Monster items alone.
    Services::CallOnUpradeGrid(GridType::Mechanical, 5);
    // The Hander is at level 1, below the Mechanical grid's 5, so it would have risen here if the
    // grid were ignored.
    EXPECT_EQ(CellAt(0)->Item()->Level(), 1);
}

// The upgrade stores the grid's new level at once; the items it lifted are stored with it, so a
// restart straight after brings back the lifted grid and the lifted worn item, not the old ones.
TEST_F(DragAndDropTest, AGridUpgradeSavesTheItemsItLifted) {
    Put(EnemyType::Hander, 0, CellAt(0));
    Put(EnemyType::Spider, 3, CellAt(1));
    const auto worn = Put(EnemyType::Grubnik, 0, CellAt(2));
    Slot(PlayerItemType::Head)->SetItem(*worn, true);
    // Put and SetItem leave the store alone, so this writes the state before the upgrade, and the
    // next check confirms it. The Grubnik is missing from the list because it moved from cell 2 to
    // a slot.
    Pool()->Save();
    ASSERT_EQ(SavedCells(), (std::vector<std::string>{"Monster 0 Hander 0", "Monster 1 Spider 3"}));

    Services::CallOnUpradeGrid(GridType::Monster, 1);
    EXPECT_EQ(SavedCells(), (std::vector<std::string>{"Monster 0 Hander 1", "Monster 1 Spider 3"}));
    std::vector<std::string> wornSaved;
    // The records are std::any values of mixed types. The pointer form of any_cast gives null on
    // another type, so those records are skipped where the reference form would throw.
    for (const auto& record : Bucket(UserDataSaved::PlayerBodyParts))
        if (const auto* parts = std::any_cast<Gorvane::Merge::ItemLevels>(&record))
            for (const auto& [family, level] : *parts) wornSaved.push_back(EnemyTypeName(family) + " " + std::to_string(level));
    EXPECT_EQ(wornSaved, (std::vector<std::string>{"Grubnik 1"}));
}

TEST_F(DragAndDropTest, ListenersThatDestroyTheItemsTheyHearOfEndTheDragSafely) {
    const auto taken = Put(EnemyType::Hander, 0, CellAt(0));
    // Destroys the item in the middle of its own drag. The check on the pointer keeps a repeated
    // event from using an item that is already gone.
    engine::Delegate<void(PlayerItemType)> destroyTaken([&](PlayerItemType) {
        if (taken) engine::DestroyImmediate(&taken->gameObject());
    });
    Services::OnTakeItem += destroyTaken;
    Drag(*CellAt(0), *CellAt(4));
    Services::OnTakeItem -= destroyTaken;
    EXPECT_EQ(Manager()->CurrentBodyItem(), nullptr);
    EXPECT_EQ(CellAt(4)->Item(), nullptr);

    Put(EnemyType::Spider, 1, CellAt(1));
    Put(EnemyType::Spider, 1, CellAt(2));
    int merged = 0;
    // Destroys the merged item inside the event that announces it, before the merge has been
    // reported. The count of 1 below shows that the merge still runs to its end, and the empty
    // save that no trace of the item is kept.
    engine::Delegate<void(engine::Ptr<BodyItem>)> destroyMade(
        [](engine::Ptr<BodyItem> made) { engine::DestroyImmediate(&made->gameObject()); });
    engine::Delegate<void()> countMerged([&] { ++merged; });
    Services::OnCreateNewItemAfterMerge += destroyMade;
    Services::OnMergeItemsMerged += countMerged;
    Drag(*CellAt(1), *CellAt(2));
    Services::OnCreateNewItemAfterMerge -= destroyMade;
    Services::OnMergeItemsMerged -= countMerged;
    EXPECT_EQ(merged, 1);
    EXPECT_EQ(CellAt(2)->Item(), nullptr);
    EXPECT_TRUE(SavedCells().empty());
}

TEST_F(DragAndDropTest, AReleaseWithNothingCarriedStillSaves) {
    Put(EnemyType::Hander, 0, CellAt(9));  // made without a save
    EXPECT_TRUE(SavedCells().empty());
    // Cell 2 is empty, so nothing is picked up and the save can only come from the release.
    Press(At(*CellAt(2)));
    Release(At(*CellAt(2)));
    EXPECT_EQ(SavedCells(), (std::vector<std::string>{"Monster 9 Hander 0"}));
}

}  // namespace
}  // namespace lobbytest
