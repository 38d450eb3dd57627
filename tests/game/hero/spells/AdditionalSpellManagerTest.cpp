/*
 * Checks how the spell manager keeps its list of spells and the map of equipped families beside
 * it. Adding a spell initialises it, places it by its anchor type and pushes out older spells of
 * the same slot together with their families. Hero events are then passed on to the spells in the
 * list, while Clear empties that list and leaves the map as it is. The spells used here record
 * their calls, which is how the tests see what reached them.
 */
#include "game/hero/spells/AdditionalSpellManager.h"

#include <map>

#include "engine/core/Transform.h"
#include "tests/game/hero/HeroFixture.h"
#include "tests/game/hero/spells/SpellsFixture.h"

namespace hero_test {
namespace {

using Gorvane::Merge::PlayerItemType;
using MainHero::SpellAnchorType;

class AdditionalSpellManagerTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        RegisterRecordingSpell();
        InitHero();
        spells = hero->SpellManager();
        ASSERT_TRUE(spells && spells->HeadAnchor());
    }
    engine::Ptr<RecordingSpell> Add(const std::string& name, PlayerItemType slot, EnemyType family, int level,
                                    SpellAnchorType anchor = SpellAnchorType::None) {
        // AddSpell works on this very object, not on a copy, so the returned spell shows what the
        // manager did to it.
        auto spell = MakeSpell(name, slot, anchor);
        spells->AddSpell(spell, family, level);
        return spell;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& s : spells->Spells())
            out.push_back(s->gameObject().name());
        return out;
    }

    engine::Ptr<MainHero::AdditionalSpellManager> spells;
};

TEST_F(AdditionalSpellManagerTest, ASpellOfAnOccupiedSlotReplacesEveryOlderOneAndTheirFamilies) {
    Add("Laser", PlayerItemType::Head, EnemyType::Grubnik, 2);
    Add("Hands", PlayerItemType::Hands, EnemyType::Hander, 0);
    const auto speaker = Add("Speaker", PlayerItemType::Head, EnemyType::Speaker, 1);
    // Laser and Speaker share the head slot, so Laser goes and the newcomer joins at the end.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Hands", "Speaker"}));
    EXPECT_EQ(spells->BodyItemsData(), (std::map<EnemyType, int>{{EnemyType::Hander, 0}, {EnemyType::Speaker, 1}}))
        << "the replaced spell's family leaves the analytics";

    // After a restart the analytics still hold the Hander: adding it again takes the new level.
    spells->Clear();
    Add("A", PlayerItemType::Legs, EnemyType::Spider, 0);
    const auto b = Add("B", PlayerItemType::Hands, EnemyType::Hander, 3);
    // Clear left Hander at 0 in the map, and adding the family again overwrites that level.
    EXPECT_EQ(spells->BodyItemsData().at(EnemyType::Hander), 3);
    // Two spells of one slot side by side, as a caller's mistake may leave them: a new spell of that
    // slot takes both out, and both families leave.
    SetField(*b, "_type", PlayerItemType::Legs);
    // A and B both count as Legs by now, so Spider and Hander leave with them. Speaker stays in
    // the map although Clear took its spell, because only a replaced spell removes its family.
    Add("C", PlayerItemType::Legs, EnemyType::TailSkeleton, 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"C"}));
    EXPECT_EQ(spells->BodyItemsData(),
              (std::map<EnemyType, int>{{EnemyType::Speaker, 1}, {EnemyType::TailSkeleton, 1}}));

    // A replaced spell stays in the scene but hears nothing more.
    spells->Activate(nullptr);
    EXPECT_EQ(speaker->calls, (std::vector<std::string>{"Init"}));
    EXPECT_TRUE(speaker->gameObject().activeSelf());
}

TEST_F(AdditionalSpellManagerTest, EveryHeroEventReachesEverySpellInOrderAndClearKeepsTheAnalytics) {
    const auto head = Add("Head", PlayerItemType::Head, EnemyType::Grubnik, 0);
    const auto legs = Add("Legs", PlayerItemType::Legs, EnemyType::Spider, 1);
    spells->SetEnemiesPool(nullptr);
    spells->Activate(nullptr);
    spells->Diactivate();
    spells->OnZoneCompleted();
    spells->OnPlayerDeath();
    spells->OnPauseAttack();
    spells->OnResetAttack();
    // These are the names the recording spell notes, which differ in places from the manager's
    // methods: SetEnemiesPool arrives as SetEnemyPool and OnPauseAttack as PauseAttack. Init comes
    // first, from AddSpell.
    const std::vector<std::string> expected{"Init",          "SetEnemyPool",  "Activate",   "Diactivate",
                                            "OnZoneComplated", "OnPlayerDeath", "PauseAttack", "OnResetAttack"};
    EXPECT_EQ(head->calls, expected);
    EXPECT_EQ(legs->calls, expected);
    EXPECT_EQ(head->SpellManager(), spells);

    spells->Clear();
    spells->Activate(nullptr);
    EXPECT_EQ(head->calls.size(), expected.size()) << "a cleared spell hears nothing";
    EXPECT_EQ(spells->BodyItemsData().size(), 2u) << "the equipped families stay for the analytics";
    // Legs was added last and would get this hub if Clear had kept it as the last spell.
    spells->SetAggregator(hero->Aggregator());
    EXPECT_TRUE(legs->hubs.empty()) << "after Clear there is no last spell to hand a hub to";
}

TEST_F(AdditionalSpellManagerTest, AHeadSpellStartsAtTheHeadAndMovesWithTheHeroAFreeOneStandsAlone) {
    // The hero leaves the origin first, so a spell left at the world origin would not pass.
    hero->transform().SetPosition({4, 0, -2});
    const engine::Vector3 headAt = spells->HeadAnchor()->position();
    const auto head = Add("Head", PlayerItemType::Head, EnemyType::Grubnik, 0, SpellAnchorType::Head);
    EXPECT_NEAR(engine::Distance(head->transform().position(), headAt), 0, 1e-4f);
    EXPECT_EQ(head->transform().parent(), spells->transform().parent()) << "it rides on the hero's root";
    EXPECT_EQ(head->transform().localRotation(), engine::Quaternion(1, 0, 0, 0));

    const auto free = MakeSpell("Free", PlayerItemType::Legs, SpellAnchorType::None);
    // With false the local values stay as they are, so the spell now sits at the hero's (4, 0,
    // -2). Coming loose from the hero must keep that place, as the last check shows.
    free->transform().SetParent(engine::Ptr<engine::Transform>(&hero->transform()), false);
    free->transform().SetLocalScale({3, 3, 3});
    SetField(*free, "_resetScale", true);
    spells->AddSpell(free, EnemyType::Spider, 0);
    EXPECT_EQ(free->transform().parent(), nullptr);
    EXPECT_EQ(free->transform().localScale(), engine::Vector3(1, 1, 1));

    // The hero moves by (10 - 4, 0, 5 + 2) = (6, 0, 7).
    hero->transform().SetPosition({10, 0, 5});
    EXPECT_NEAR(engine::Distance(head->transform().position(), headAt + engine::Vector3(6, 0, 7)), 0, 1e-4f)
        << "it keeps its offset from the hero";
    EXPECT_NEAR(engine::Distance(free->transform().position(), {4, 0, -2}), 0, 1e-4f);
}

TEST_F(AdditionalSpellManagerTest, APreviewAttackSetsTheHeadSpellOnThePreviewHeadHalfASecondLater) {
    const auto head = Add("Head", PlayerItemType::Head, EnemyType::Grubnik, 0, SpellAnchorType::Head);
    const auto free = Add("Free", PlayerItemType::Back, EnemyType::Jetpack, 0);
    // A scale other than 1 makes the reset by FakeAttack visible.
    head->transform().SetLocalScale({2, 2, 2});
    free->transform().SetLocalScale({2, 2, 2});
    const engine::Vector3 before = head->transform().localPosition();
    spells->FakeAttack();
    EXPECT_EQ(head->calls.back(), "FakeAttack");
    EXPECT_EQ(free->transform().localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(head->transform().localScale(), engine::Vector3(1, 1, 1));
    // The two waits bracket the half second: nothing has moved at 0.45 s, and the spell is in
    // place at 0.55 s.
    Wait(0.45f);
    EXPECT_EQ(head->transform().localPosition(), before);
    Wait(0.1f);
    EXPECT_EQ(head->transform().localPosition(), MainHero::AdditionalSpellManager::kPreviewHeadPosition);
}

}  // namespace
}  // namespace hero_test
