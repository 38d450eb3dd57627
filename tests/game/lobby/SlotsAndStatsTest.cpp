/*
 * Puts items on the hero's body slots and checks what follows: the health and damage labels, the
 * look of the slots during a drag, the hero preview and what is stored. Wear() places an item in a
 * grid cell and hands it to a slot directly, while Drag(), Press() and Release() are used where
 * carrying or letting go matters. EnemyType::None is the tentacles item here: it counts in the
 * stats, yet on the hero it sets a tentacle count in PlayerPrefs and stays out of the worn list.
 */
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "game/hero/PlayerHero.h"
#include "game/hero/body/BodyConstructor.h"
#include "game/hero/tentacles/TentaclesManager.h"
#include "game/lobby/PlayerItemsManager.h"
#include "game/services/Services.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace lobbytest {
namespace {

using Gorvane::Merge::PlayerItemsManager;

class SlotsAndStatsTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        OpenLobby();
    }
    static engine::Ptr<PlayerItemsManager> Stats() { return engine::FindObjectOfType<PlayerItemsManager>(); }
    static std::string Label(const char* name) {
        return Stats()->transform().Find(name)->gameObject().GetComponent<engine::Text>()->text();
    }
    static engine::Ptr<BodyItem> Wear(EnemyType type, int level, PlayerItemType slot, int cell) {
        // The item starts in a grid cell, so a test that wears several gives a different cell for
        // each.
        const auto item = Put(type, level, CellAt(cell));
        Slot(slot)->SetItem(*item, true);
        return item;
    }
    static float OutlineAlpha(PlayerItemType type) {
        return Slot(type)
            ->transform()
            .Find("Outline")
            ->gameObject()
            .GetComponent<engine::MeshRenderer>()
            ->sharedMaterial()
            ->GetColor("_BaseColor")
            .a;
    }
    static float MarkerAlpha(PlayerItemType type) {
        return Slot(type)
            ->transform()
            .Find("Marker")
            ->gameObject()
            .GetComponent<engine::SpriteRenderer>()
            ->color()
            .a;
    }
};

TEST_F(SlotsAndStatsTest, DamageIsFivePerItemAndLevelAndHealthAddsTheItemsExtra) {
    EXPECT_EQ(Label("Health"), "HP: 100");
    EXPECT_EQ(Label("Damage"), "DMG: <color=red>0</color>");
    std::vector<int> reported;
    engine::Delegate<void(int)> heard([&](int damage) { reported.push_back(damage); });
    Services::OnPlayerChangeDamageValue += heard;
    // Level 0 counts as one step: 5 x (0 + 1) = 5 damage. Grubnik at level 2 adds 15 for 20, and
    // the tentacles 15 more for 35. Health gains 10 and then 30 from the first two items, 100 to
    // 110 to 140.
    Wear(EnemyType::Hander, 0, PlayerItemType::Hands, 0);
    EXPECT_EQ(Label("Damage"), "DMG: 5");
    EXPECT_EQ(Label("Health"), "HP: 110");
    Wear(EnemyType::Grubnik, 2, PlayerItemType::Head, 1);
    EXPECT_EQ(Label("Damage"), "DMG: 20");
    EXPECT_EQ(Label("Health"), "HP: 140");
    // The tentacles count like any item.
    Wear(EnemyType::None, 2, PlayerItemType::Back, 2);
    EXPECT_EQ(Stats()->DamageValue(), 35);
    Services::OnPlayerChangeDamageValue -= heard;
    // The event carries the new total, once per change, not the amount added.
    EXPECT_EQ(reported, (std::vector<int>{5, 20, 35}));
}

TEST_F(SlotsAndStatsTest, AnItemTakenBackToTheGridLeavesTheSlotAndTheStats) {
    const auto item = Wear(EnemyType::Spider, 2, PlayerItemType::Legs, 0);
    EXPECT_EQ(Label("Damage"), "DMG: 15");
    Drag(*Slot(PlayerItemType::Legs), *CellAt(8));
    EXPECT_EQ(CellAt(8)->Item(), item);
    EXPECT_EQ(Slot(PlayerItemType::Legs)->Item(), nullptr);
    EXPECT_EQ(Slot(PlayerItemType::Legs)->EquippedItem(), nullptr) << "forgotten after the drop";
    EXPECT_EQ(Label("Damage"), "DMG: <color=red>0</color>");
    EXPECT_TRUE(Slot(PlayerItemType::Legs)
                    ->transform()
                    .Find("Marker")
                    ->gameObject()
                    .GetComponent<engine::SpriteRenderer>()
                    ->enabled());
}

TEST_F(SlotsAndStatsTest, WhileAnItemIsCarriedTheSlotsThatCannotTakeItFadeAndItsOwnIsSelected) {
    Put(EnemyType::Hander, 0, CellAt(0));
    // Held without a release, so the item stays carried while ten frames let the fade finish.
    // Hander fits Hands, so Head's outline falls to 0.35 and its marker to half of its usual 0.5.
    Press(At(*CellAt(0)));
    Step(10);
    EXPECT_NEAR(OutlineAlpha(PlayerItemType::Head), 0.35f, 1e-4f);
    EXPECT_NEAR(MarkerAlpha(PlayerItemType::Head), 0.25f, 1e-4f);
    EXPECT_NEAR(OutlineAlpha(PlayerItemType::Hands), 1.0f, 1e-4f);
    EXPECT_TRUE(Slot(PlayerItemType::Hands)->transform().Find("Selection")->gameObject().activeSelf());
    EXPECT_FALSE(Slot(PlayerItemType::Head)->transform().Find("Selection")->gameObject().activeSelf());
    // Let go over the cell it came from, so nothing is worn and the slots return to rest.
    Release(At(*CellAt(0)));
    Step(10);
    EXPECT_NEAR(OutlineAlpha(PlayerItemType::Head), 1.0f, 1e-4f);
    EXPECT_NEAR(MarkerAlpha(PlayerItemType::Head), 0.5f, 1e-4f);
    EXPECT_FALSE(Slot(PlayerItemType::Hands)->transform().Find("Selection")->gameObject().activeSelf());
}

TEST_F(SlotsAndStatsTest, LeavingWithAnotherItemThanTheTentaclesOnTheBackStoresNoTentacles) {
    // Stored as 3 first, so the 0 at the end must have been written since; -1 would mean a missing
    // key.
    engine::PlayerPrefs::SetInt("UPDTentaclesCount", 3);
    Wear(EnemyType::Jetpack, 0, PlayerItemType::Back, 0);
    engine::SceneManager::LoadScene(0);
    Step(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UPDTentaclesCount", -1), 0);
}

TEST_F(SlotsAndStatsTest, LeavingWithTheTentaclesOnTheBackKeepsTheirCount) {
    engine::PlayerPrefs::SetInt("UPDTentaclesCount", 3);
    // Level 2 stands for three tentacles, so the count worn and the count stored agree.
    Wear(EnemyType::None, 2, PlayerItemType::Back, 0);
    engine::SceneManager::LoadScene(0);
    Step(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UPDTentaclesCount", -1), 3);
}

TEST_F(SlotsAndStatsTest, TheHeroPreviewWearsWhatTheSlotsTakeAndEveryReleaseSavesIt) {
    const auto hero = Manager()->PlayerHero();
    ASSERT_TRUE(hero && hero->BodyConstructor());
    // Held by reference, not copied: the sizes and items below are read through it after later
    // changes.
    const auto& worn = hero->BodyConstructor()->BodyItems();
    EXPECT_TRUE(worn.empty());
    const auto hands = Wear(EnemyType::Hander, 0, PlayerItemType::Hands, 0);
    Wear(EnemyType::Jetpack, 1, PlayerItemType::Back, 1);
    ASSERT_EQ(worn.size(), 2u);
    EXPECT_EQ(worn[0], hands);
    // A better item of the slot replaces the worn one on the hero.
    const auto better = Wear(EnemyType::Hander, 2, PlayerItemType::Hands, 2);
    ASSERT_EQ(worn.size(), 2u);
    EXPECT_EQ(worn[1], better);

    Press(At(*CellAt(5)));  // any release saves, also one with nothing carried
    Release(At(*CellAt(5)));
    std::vector<std::string> saved;
    // A record maps a family to its level, and the cast throws if it holds another type.
    for (const auto& record : Bucket(UserDataSaved::PlayerBodyParts))
        for (const auto& [family, level] : std::any_cast<Gorvane::Merge::ItemLevels>(record))
            saved.push_back(EnemyTypeName(family) + " " + std::to_string(level));
    EXPECT_EQ(saved, (std::vector<std::string>{"Jetpack 1", "Hander 2"}));

    // The tentacles item sets the preview's tentacle count instead.
    Wear(EnemyType::None, 2, PlayerItemType::Back, 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UPDTentaclesCount", -1), 3);
    EXPECT_EQ(hero->TentaclesManager()->ActiveTentacles().size(), 3u);
    // Two became one: the jetpack went, and the tentacles item did not take its place in the list.
    ASSERT_EQ(worn.size(), 1u) << "the jetpack left the back";
    EXPECT_EQ(worn[0], better);
    // Taken back to the grid, the tentacles leave the hero.
    Drag(*Slot(PlayerItemType::Back), *CellAt(6));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UPDTentaclesCount", -1), 0);
    EXPECT_TRUE(hero->TentaclesManager()->ActiveTentacles().empty());
}

}  // namespace
}  // namespace lobbytest
