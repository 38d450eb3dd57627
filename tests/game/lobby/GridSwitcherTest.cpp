/*
 * Checks the row of toggles that switches between the lobby's grids: what each switcher displays,
 * when it accepts input, and how its badge announces new items. A switch puts the whole row to
 * rest for about half a second, so tests that switch twice wait in between or rely on the second
 * call being ignored. Carrying an item extends that rest until the release. The badge is lit by a
 * won item or by an item flying home, and goes dark when its grid is shown.
 */
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "game/lobby/GridProgressBar.h"
#include "game/lobby/ItemModelContainer.h"
#include "tests/game/lobby/ShopFixture.h"

namespace lobbytest {
namespace {

class GridSwitcherTest : public ShopTest {
protected:
    // Seeds what the tests start from: 7 Plants tokens, which the locked switcher shows as 7/20,
    // and a won Spider, which lands in Monster's first cell and lights Monster's badge.
    void Prepare() override {
        engine::PlayerPrefs::SetInt("TokenPlants", 7);
        SaveWon(GridType::Monster, EnemyType::Spider, 0);
    }
    // Usable and ComponentOn look at two separate conditions. After a switch the component is
    // enabled first, and the toggle becomes interactable a little later.
    static bool Usable(GridType type) { return Switcher(type)->Toggle()->IsInteractable(); }
    static bool ComponentOn(GridType type) { return Switcher(type)->Toggle()->enabled(); }
    static float BadgeAlpha(GridType type) {
        return Switcher(type)->transform().Find("Badge")->gameObject().GetComponent<engine::Image>()->alpha();
    }
};

TEST_F(GridSwitcherTest, ALockedGridShowsItsTokensAgainstItsPrice) {
    const auto bar = Switcher(GridType::Plants)->ProgressBar();
    EXPECT_EQ(TextOf(*bar, "Text"), "7/20");
    EXPECT_NEAR(bar->transform().Find("Front")->gameObject().GetComponent<engine::Image>()->fillAmount(),
                0.35f, 1e-5f);
    EXPECT_FALSE(Switcher(GridType::Monster)->ProgressBar()->gameObject().activeSelf())
        << "an open grid has none";
    const auto icon =
        Switcher(GridType::Plants)->transform().Find("Icon")->gameObject().GetComponent<engine::Image>();
    EXPECT_EQ(icon->sprite(),
              Gorvane::Merge::GridsManager::Instance()->SwitchManager()->GetIcon(GridType::Plants));
    EXPECT_NE(icon->sprite(), nullptr);
}

// The start grid is Monster, the open one; showing Mechanical must clear both the active flag and
// the toggle of Monster.
TEST_F(GridSwitcherTest, TheRowShowsTheLastOpenGridAndOneGridAtATime) {
    EXPECT_TRUE(Switcher(GridType::Monster)->IsActive());
    EXPECT_TRUE(Switcher(GridType::Monster)->Toggle()->isOn());
    ShowGrid(GridType::Mechanical);
    EXPECT_EQ(Gorvane::Merge::GridsManager::Instance()->CurrentType(), GridType::Mechanical);
    EXPECT_FALSE(Switcher(GridType::Monster)->IsActive());
    EXPECT_FALSE(Switcher(GridType::Monster)->Toggle()->isOn());
    EXPECT_TRUE(Switcher(GridType::Mechanical)->IsActive());
}

TEST_F(GridSwitcherTest, ASwitchRestsTheWholeRowAndEachToggleABitLonger) {
    ShowGrid(GridType::Mechanical);
    for (GridType t : Gorvane::Merge::kGridTypeAll) {
        EXPECT_FALSE(ComponentOn(t));
        EXPECT_FALSE(Usable(t));
    }
    // The waits add up to 0.33, 0.41 and 0.51 s after the switch. The components come back between
    // the first two, and the toggles become usable between the last two.
    Wait(0.33f);
    EXPECT_FALSE(ComponentOn(GridType::Plants));
    Wait(0.08f);
    for (GridType t : Gorvane::Merge::kGridTypeAll) {
        EXPECT_TRUE(ComponentOn(t)) << GridTypeName(t);
        EXPECT_FALSE(Usable(t)) << GridTypeName(t);
    }
    Wait(0.1f);
    for (GridType t : Gorvane::Merge::kGridTypeAll)
        EXPECT_TRUE(Usable(t)) << GridTypeName(t);
}

TEST_F(GridSwitcherTest, ACarriedItemKeepsTheRowLockedUntilItIsReleased) {
    Put(EnemyType::Hander, 0, CellAt(0));
    ShowGrid(GridType::Mechanical);
    ShowGrid(GridType::Monster);  // ignored: the row rests
    ASSERT_EQ(Gorvane::Merge::GridsManager::Instance()->CurrentType(), GridType::Mechanical);
    // The first rest has to be over, or this second switch would be ignored like the one above.
    Wait(0.6f);
    ShowGrid(GridType::Monster);
    // Three frames are about 0.05 s, so the press falls well inside the new rest.
    Step(3);
    Press(At(*CellAt(0)));  // picked up while the row rests from that switch
    // Without a carried item the row would be usable after about 0.51 s, so at 0.6 s only the
    // carrying can still hold it.
    Wait(0.6f);
    EXPECT_FALSE(Usable(GridType::Plants)) << "kept locked while carried";
    // The release has to free the whole row, including the toggles whose rest ended while the item
    // was held.
    Release(At(*CellAt(0)));
    for (GridType t : Gorvane::Merge::kGridTypeAll)
        EXPECT_TRUE(Usable(t)) << GridTypeName(t) << " is usable again after the release";
}

TEST_F(GridSwitcherTest, AWonItemLightsItsGridsBadgeUntilTheGridIsShown) {
    EXPECT_EQ(Contents()[0], "Spider 0") << "the won item was placed";
    EXPECT_EQ(Count("NewItemsStateMonster"), 1);
    EXPECT_FLOAT_EQ(BadgeAlpha(GridType::Monster), 1.0f);
    ShowGrid(GridType::Mechanical);
    // Lets the row's rest pass, so that the switch back to Monster takes effect and clears the
    // badge.
    Wait(0.6f);
    ShowGrid(GridType::Monster);
    Wait(0.2f);
    EXPECT_EQ(Count("NewItemsStateMonster"), 0);
    EXPECT_FLOAT_EQ(BadgeAlpha(GridType::Monster), 0.0f);
}

TEST_F(GridSwitcherTest, AnItemSentHomeByASwapFliesToItsGridsSwitcher) {
    // The tentacles are the item whose type is EnemyType::None, so None here does not mean an
    // empty cell.
    const auto tentacles = Put(EnemyType::None, 0, CellAt(5));
    // A jetpack of the other grid worn on the back is swapped with the tentacles lying in a cell.
    const auto jetpack = Pool()->CreateItem(EnemyType::Jetpack, 0, GridType::Monster);
    ASSERT_TRUE(jetpack && tentacles);
    Slot(PlayerItemType::Back)->SetItem(*jetpack, true);
    // The won Spider has already lit this badge. It is hidden first, or the badge lighting up at
    // the landing could not be told from the old light.
    Switcher(GridType::Monster)->Notification()->Hide();
    Wait(0.2f);
    const auto models = [] {
        return engine::FindObjectsOfType<Gorvane::Merge::ItemModelContainer>(true).size();
    };
    const std::size_t before = models();
    // Looked up before the swap, because the swap fills this very cell with the tentacles.
    const auto home = Grid(GridType::Monster)->GetEmptyCell();

    // The item itself is in its new cell at once; the flying copy is only a display, and the badge
    // waits for it.
    CellAt(5)->SwitchItems(*jetpack);
    EXPECT_EQ(CellAt(5)->Item(), jetpack);
    EXPECT_EQ(tentacles->GetCell(), engine::PtrCast<Gorvane::Merge::ACell>(home))
        << "its grid's first free cell";
    EXPECT_EQ(models(), before + 1) << "a copy of the tentacles' model flies";
    EXPECT_FLOAT_EQ(BadgeAlpha(GridType::Monster), 0.0f);
    Wait(0.8f);
    EXPECT_FLOAT_EQ(BadgeAlpha(GridType::Monster), 1.0f) << "lit when the copy lands";
    EXPECT_EQ(models(), before) << "the copy is gone once it landed";
}

}  // namespace
}  // namespace lobbytest
