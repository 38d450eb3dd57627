/*
 * Opens the lobby's full-screen panels by merging, by taking a lock's reward, by unlocking a grid
 * or by a direct call, and checks their contents, their timing and how they hold back the rest of
 * the lobby. A listener on the shared screen event records each opening and closing in order, so a
 * test can tell one clean cycle from a repeated one. The timing tests tap too early first and then
 * again later, which makes the order and length of their waits part of what is tested.
 */
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Graphic.h"
#include "game/hero/PlayerHero.h"
#include "game/lobby/GridToken.h"
#include "game/lobby/ItemModelContainer.h"
#include "game/lobby/ItemsSpellInfo.h"
#include "game/lobby/screens/MergeLevelScreen.h"
#include "game/lobby/screens/MergeManager.h"
#include "game/lobby/screens/MergeScreenInfo.h"
#include "game/lobby/screens/NewGridScreen.h"
#include "game/lobby/screens/SpecialProgressionInfo.h"
#include "game/services/Services.h"
#include "tests/game/lobby/ShopFixture.h"
#include "tests/support/SetField.h"

namespace lobbytest {
namespace {

using Gorvane::Merge::MergeLevelScreen;
using Gorvane::Merge::MergeManager;
using Gorvane::Merge::NewGridScreen;
using Gorvane::Merge::SpecialProgressionInfo;

class LobbyScreensTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // The event is shared and outlives the fixture, while the listener holds a pointer to it.
        // TearDown therefore has to remove it, or a later test would call into a destroyed object.
        Services::OnShowMergeScreen += _screens;
    }
    void TearDown() override {
        Services::OnShowMergeScreen -= _screens;
        ShopTest::TearDown();
    }
    static engine::Ptr<MergeManager> BestMerge() { return engine::FindObjectOfType<MergeManager>(); }
    static engine::Ptr<MergeLevelScreen> LevelScreen() {
        return engine::FindObjectOfType<MergeLevelScreen>();
    }
    static engine::Ptr<NewGridScreen> GridScreen() { return engine::FindObjectOfType<NewGridScreen>(); }
    static void Tap(const engine::Component& screen, const char* path) {
        screen.transform().Find(path)->gameObject().GetComponent<engine::Button>()->Press();
    }
    static bool Shown(const engine::Component& screen, const char* path) {
        return screen.transform().Find(path)->gameObject().activeSelf();
    }
    static engine::Ptr<BodyItem> Template(const char* family, int level) {
        const std::string path =
            std::string("Merge/Items/") + family + "/" + family + "_" + std::to_string(level + 1);
        return engine::Resources::Load<engine::GameObject>(path)->GetComponent<BodyItem>();
    }
    // Two equal items dragged together in the Monster grid.
    void Merge(EnemyType family, int level) {
        // The first item is put down before the second empty cell is asked for; otherwise both
        // lookups would give the same cell. The Monster grid needs two free cells and has to be in
        // view for the drag.
        const auto from = Grid(GridType::Monster)->GetEmptyCell();
        Put(family, level, from);
        const auto to = Grid(GridType::Monster)->GetEmptyCell();
        Put(family, level, to);
        Drag(*from, *to);
    }
    // Waits out the second in which the close button is inert, taps, then waits for the closing
    // animation, so the screen is down on return.
    void CloseBestMerge() {
        Wait(1.05f);
        Tap(*BestMerge(), "Screen/Close");
        Wait(0.8f);
    }

    // True for a screen that opened, false for one that closed, in the order they were reported.
    std::vector<bool> _shown;
    // Kept as a member so that the delegate removed in TearDown is the one added in SetUp.
    engine::Delegate<void(bool)> _screens{[this](bool shown) { _shown.push_back(shown); }};
};

TEST_F(LobbyScreensTest, EachNewBestMergeLevelOfAFamilyIsCelebratedOnce) {
    Merge(EnemyType::Hander, 0);
    EXPECT_EQ(Count("Hander"), 1);
    ASSERT_TRUE(Shown(*BestMerge(), "Screen"));
    EXPECT_EQ(_shown, (std::vector<bool>{true}));
    EXPECT_TRUE(Manager()->IsPaused()) << "no dragging while the screen is up";
    // Levels are counted from 0 inside and from 1 on screen: the merge gave level 1, shown as 2.
    EXPECT_EQ(TextOf(*BestMerge(), "Screen/Info/Level"), "LEVEL 2");
    EXPECT_EQ(TextOf(*BestMerge(), "Screen/Info/SpellName"), "Flying Hands");
    ASSERT_TRUE(BestMerge()->CurrentModel()) << "the hero wears the item";
    const auto previewMaterial = engine::Resources::Load<engine::Material>("Merge/Materials/Item");
    int dressed = 0;
    // Counts material slots over the model's skinned meshes; one slot with the preview material is
    // enough, as the number depends on the model.
    for (const auto& mesh :
         BestMerge()->CurrentModel()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        for (const auto& m : mesh->sharedMaterials())
            if (m == previewMaterial) ++dressed;
    EXPECT_GT(dressed, 0) << "the preview's body takes the screen's material";
    Tap(*BestMerge(), "Screen/Close");
    Step();
    EXPECT_TRUE(Shown(*BestMerge(), "Screen")) << "the close button waits a second";
    CloseBestMerge();
    EXPECT_FALSE(Shown(*BestMerge(), "Screen"));
    EXPECT_FALSE(BestMerge()->CurrentModel());
    EXPECT_EQ(_shown, (std::vector<bool>{true, false}));

    // Gives a second level 1 Hander, which equals the stored best and must not open the screen.
    // The next merge reaches level 2 and does.
    Merge(EnemyType::Hander, 0);
    Step();
    EXPECT_FALSE(Shown(*BestMerge(), "Screen")) << "level 1 again is no new best";
    Merge(EnemyType::Hander, 1);
    ASSERT_TRUE(Shown(*BestMerge(), "Screen"));
    EXPECT_EQ(TextOf(*BestMerge(), "Screen/Info/Level"), "LEVEL 3");
    EXPECT_EQ(Count("Hander"), 2);
}

TEST_F(LobbyScreensTest, ATentaclesPreviewLeavesThePlayersTentacleCountAlone) {
    engine::PlayerPrefs::SetInt("UPDTentaclesCount", 1);
    // Tentacles go under the type None here. Merging two of level 2 previews a level 3 on the
    // hero, and if dressing the preview wrote to the prefs, the stored 1 would change.
    Merge(EnemyType::None, 2);
    ASSERT_TRUE(Shown(*BestMerge(), "Screen"));
    EXPECT_EQ(Count("UPDTentaclesCount"), 1) << "the merged tentacles lie in the grid, not on the back";
    CloseBestMerge();
}

TEST_F(LobbyScreensTest, MilestoneRowsLightUpToTheItemsShownLevel) {
    const auto item = Put(EnemyType::Spider, 2, CellAt(0));
    // Fixed milestones replace the item's own, so the test does not depend on the asset: with
    // level 2 shown as 3, the one at 2 is reached and the one at 4 is not.
    ASSERT_TRUE(engine::testing::SetField(
        *item, "_specialProgression",
        std::vector<Gorvane::Merge::ItemsSpecialProgression>{{2, "two"}, {4, "four"}}));
    const auto info = BestMerge()
                          ->transform()
                          .Find("Screen/Info")
                          ->gameObject()
                          .GetComponent<Gorvane::Merge::MergeScreenInfo>();
    // Filled directly, without opening the screen, so the rows are still in the transparent state
    // they have before the panel shows.
    info->Fill(*item);
    ASSERT_EQ(info->Rows().size(), 2u);
    const auto color = [&](std::size_t row) {
        return info->Rows()[row]
            ->transform()
            .Find("Description")
            ->gameObject()
            .GetComponent<engine::Text>()
            ->color();
    };
    // The row template lights a description white and greys one not reached.
    EXPECT_FLOAT_EQ(color(0).r, 1.0f) << "level 2 is reached at shown level 3";
    EXPECT_LT(color(1).r, 0.5f) << "level 4 is not";
    EXPECT_FLOAT_EQ(color(0).a, 0.0f) << "faded out until the panel shows";
}

TEST_F(LobbyScreensTest, ARowPastItsLevelColoursTakesTheLastOne) {
    const auto row =
        engine::Instantiate(engine::Resources::Load<engine::GameObject>("Merge/Screens/ProgressionRow")
                                ->GetComponent<SpecialProgressionInfo>());
    const std::vector<engine::Color> one{{1, 0, 0, 1}};
    ASSERT_TRUE(engine::testing::SetField(*row, "_levelColors", one));
    // The last argument is 3 while the list has a single colour, so the row has to fall back to
    // that one instead of reading past the end.
    row->Init(4, "four", 3);
    EXPECT_EQ(row->transform().Find("LevelBar")->gameObject().GetComponent<engine::Image>()->color(),
              (engine::Color{1, 0, 0, 1}));
    ASSERT_TRUE(engine::testing::SetField(*row, "_levelColors", std::vector<engine::Color>{}));
    _log.Clear();
    // With an empty list there is no last colour to fall back to, so one warning is expected. The
    // log was cleared just before to count this call alone.
    row->Init(4, "four", 0);
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 1);
}

TEST_F(LobbyScreensTest, TheMergeLevelScreenIgnoresTapsAtFirstAndUnblocksTheBuyButtonAfterItsFlight) {
    // Counts the Monster items that belong to the player; a reward still on offer in a locked cell
    // is left out.
    const auto owned = [] {
        int n = 0;
        for (const auto& cell : Grid(GridType::Monster)->Cells())
            if (cell->Item() && !cell->IsReward()) ++n;
        return n;
    };
    Economy().AddCoins(5000, true, true);
    // Six purchases use up the first level's list, which is what makes the lock in cell 15 ready.
    for (int i = 0; i < 6; ++i) {
        PressBuy();
        Wait(0.25f);
    }
    ASSERT_TRUE(CellAt(15)->GetLockItem()->IsReady()) << "the first level's list is sold through";
    CellAt(15)
        ->GetLockItem()
        ->transform()
        .Find("Button")
        ->gameObject()
        .GetComponent<engine::Button>()
        ->Press();
    // Taken after the lock was pressed, so that whatever the press itself adds is already in the
    // count.
    const int before = owned();
    Wait(0.25f);  // the screen was asked for at 0.2 s and the buy button blocked
    PressBuy();
    // The last purchase of this test succeeds without more coins being added, so this refusal
    // comes from the block and not from the price.
    EXPECT_EQ(owned(), before) << "blocked";
    Wait(0.35f);
    ASSERT_TRUE(Shown(*LevelScreen(), "Screen"));
    EXPECT_EQ(_shown.front(), true);
    EXPECT_EQ(TextOf(*LevelScreen(), "Screen/SpellName"), "Tentacles");
    EXPECT_TRUE(LevelScreen()->ItemModel());
    Wait(0.9f);  // 1.3 s after it was asked for
    Tap(*LevelScreen(), "Screen/Close");
    Step();
    EXPECT_TRUE(Shown(*LevelScreen(), "Screen")) << "still inert";
    Wait(0.1f);
    Tap(*LevelScreen(), "Screen/Close");
    Wait(0.5f);
    EXPECT_TRUE(Shown(*LevelScreen(), "Screen")) << "the model is still flying";
    // Closing has begun but the model is in flight, and the block has to last until it lands.
    // About 0.8 s after the accepted tap the screen is gone and buying works again.
    PressBuy();
    EXPECT_EQ(owned(), before);
    Wait(0.3f);
    EXPECT_FALSE(Shown(*LevelScreen(), "Screen"));
    EXPECT_FALSE(LevelScreen()->ItemModel());
    PressBuy();
    EXPECT_EQ(owned(), before + 1);
}

TEST_F(LobbyScreensTest, UnlockingAGridShowsItsTokenAndNameAndTheFirstSecondIgnoresTaps) {
    Tokens().AddToken(GridType::Plants, 20);
    ShowGrid(GridType::Plants);
    Wait(0.8f);
    ASSERT_EQ(State(GridType::Plants)->StateIndex(), 1);
    ASSERT_TRUE(Shown(*GridScreen(), "Content"));
    EXPECT_EQ(TextOf(*GridScreen(), "Content/GridName"), "PLANTS");
    ASSERT_TRUE(GridScreen()->CurrentToken());
    EXPECT_NE(GridScreen()->CurrentToken()->name().find("Model"), std::string::npos);
    Wait(0.9f);
    // This tap and the next come one frame apart, before or around the end of the inert time; the
    // third comes 0.2 s later. However many of them get through, the screen may close once.
    Tap(*GridScreen(), "Content/Close");
    Step();
    Tap(*GridScreen(), "Content/Close");
    Wait(0.2f);
    Tap(*GridScreen(), "Content/Close");
    Wait(0.8f);
    EXPECT_FALSE(Shown(*GridScreen(), "Content"));
    EXPECT_FALSE(GridScreen()->CurrentToken());
    // Three taps, yet one opening and one closing: a repeated tap must not report a second close.
    EXPECT_EQ(_shown, (std::vector<bool>{true, false}));
}

TEST_F(LobbyScreensTest, AGridWithoutATokenEntryShowsNoScreen) {
    // Empties the screen's token table, so the lookup for any grid fails.
    ASSERT_TRUE(engine::testing::SetField(*GridScreen(), "_tokens",
                                          std::vector<engine::Ptr<Gorvane::Merge::GridToken>>{}));
    _log.Clear();
    // Called directly, because the point is what the screen does without an entry: it logs the
    // grid's name and returns before reporting itself as shown.
    GridScreen()->Show(GridType::Plants);
    EXPECT_TRUE(_log.Contains("no token for the Plants grid"));
    EXPECT_TRUE(_shown.empty()) << "the lobby is not paused behind an empty screen";
    EXPECT_FALSE(Shown(*GridScreen(), "Content"));
}

}  // namespace
}  // namespace lobbytest
