/*
 * Follows the spider spell's pack from the anchors to the enemy and back: when pets leave, whom
 * they run at, how they bite and burst, and when they are home again. The fixture equips the
 * spider item and insists on four pets. Tests give the manager a wave to choose targets from,
 * activate the spell and step time while they poll the pets. The spell goes inactive when the
 * fourth pet has burst, and its count of burst pets is zero again once the pack is back.
 */
#include "game/hero/spells/SpiderSpell.h"

#include "engine/core/Objects.h"
#include "game/hero/spells/SpiderPet.h"
#include "tests/game/hero/spells/SpellWaveFixture.h"

namespace spells_test {
namespace {

using MainHero::SpiderPet;
using MainHero::SpiderSpell;

class SpiderSpellTest : public SpellWaveTest {
protected:
    SpiderSpellTest() { Equip({EnemyType::Spider}); }
    void SetUp() override {
        SpellWaveTest::SetUp();
        spiders = SpellOf<SpiderSpell>();
        ASSERT_TRUE(spiders);
        ASSERT_EQ(spiders->Pets().size(), 4u);
    }
    int Running() const {
        int n = 0;
        for (const auto& pet : spiders->Pets())
            n += pet->IsRunning();
        return n;
    }
    // Position alone is not enough: a pet must also be active and on scene, so one that lies
    // hidden at its anchor does not count as back.
    bool AllAtAnchors() const {
        for (const auto& pet : spiders->Pets())
            if (!pet->gameObject().activeSelf() || !pet->OnScene() ||
                engine::Distance(pet->transform().position(), pet->Anchor()->position()) > 1e-3f)
                return false;
        return true;
    }

    engine::Ptr<SpiderSpell> spiders;
};

TEST_F(SpiderSpellTest, FourPetsLeaveHalfASecondApartWithoutAStartDelay) {
    // At 60 units the enemy is too far to be reached during the test, so no pet bursts and the
    // number running only grows.
    const auto far = Target({0, 0, 60});
    Spells()->SetEnemiesPool(MakeWave({far}));
    Spells()->Activate(far);
    EXPECT_EQ(Running(), 1) << "the first is sent at once";
    float t = 0;
    for (int i = 2; i <= 4; ++i) {
        const float at = StepUntil([&] { return Running() == i; }, 2);
        ASSERT_GE(at, 0) << "pet " << i;
        // StepUntil measures from its own start, so the waits are added up: the fourth pet is due
        // at 0.5 * 3 = 1.5 seconds.
        t += at;
        EXPECT_NEAR(t, 0.5f * static_cast<float>(i - 1), 2 * kDt) << "pet " << i;
    }
    for (const auto& pet : spiders->Pets())
        EXPECT_EQ(pet->Target(), far);
}

TEST_F(SpiderSpellTest, ADeactivationSendsNoMorePetsAndAllAreBackAtTheirAnchorsASecondLater) {
    const auto far = Target({0, 0, 60});
    Spells()->SetEnemiesPool(MakeWave({far}));
    Spells()->Activate(far);
    // By 0.6 s the pets due at 0 and 0.5 have left, and the third is not due until 1.0.
    Wait(0.6f);
    ASSERT_EQ(Running(), 2);
    Spells()->Diactivate();
    EXPECT_EQ(Running(), 0);
    // This ends 1.5 seconds after the attack began, when the third and fourth pets would have
    // left. The further 0.15 brings the time since the stop to 1.05, just past the second that the
    // return takes.
    Wait(0.9f);
    EXPECT_EQ(Running(), 0) << "the pass under way sends nobody after the stop";
    EXPECT_FALSE(AllAtAnchors());
    Wait(0.15f);
    EXPECT_TRUE(AllAtAnchors());
}

TEST_F(SpiderSpellTest, EachPetBitesOnceAndBurstsAndTheWholePackComesBackAndBitesAgain) {
    const auto enemy = Target({0, 0, 4});
    const auto wave = MakeWave({enemy});
    Spells()->SetEnemiesPool(wave);
    Spells()->Activate(enemy);
    const float bite = spiders->SpellSettings().Damage;
    // The 0.01 absorbs float rounding in the summed damage.
    ASSERT_GE(StepUntil([&] { return Hp(enemy) <= 1000 - 4 * bite + 0.01f; }, 6), 0) << "four bites";
    EXPECT_FALSE(spiders->IsActive()) << "the whole pack burst";
    ASSERT_GE(StepUntil([&] { return AllAtAnchors(); }, 2), 0);
    EXPECT_EQ(spiders->BurstCount(), 0);

    // The next attack counts a fresh pack: all four bite and all four come back again.
    for (int round = 0; round < 2; ++round) {
        const float hp = Hp(enemy);
        // Activate is called every frame here, and the exact check below shows that asking again
        // brings no extra bites.
        for (float t = 0; t < 6 && Hp(enemy) > hp - 4 * bite + 0.01f; t += kDt) {
            Spells()->Activate(enemy);
            Step(1, kDt);
        }
        EXPECT_FLOAT_EQ(Hp(enemy), hp - 4 * bite) << "round " << round;
        ASSERT_GE(StepUntil([&] { return AllAtAnchors(); }, 2), 0);
    }
    EXPECT_EQ(engine::FindObjectsOfType<SpiderPet>(true).size(), 4u);
}

TEST_F(SpiderSpellTest, ARechargeAfterADeactivationStartsTheCountOfBurstPetsAfresh) {
    const auto enemy = Target({0, 0, 4});
    Spells()->SetEnemiesPool(MakeWave({enemy}));
    Spells()->Activate(enemy);
    const float bite = spiders->SpellSettings().Damage;
    ASSERT_GE(StepUntil([&] { return Hp(enemy) <= 1000 - 2 * bite + 0.01f; }, 3), 0) << "two bites";
    ASSERT_EQ(spiders->BurstCount(), 2);
    Spells()->Diactivate();
    ASSERT_GE(StepUntil([&] { return AllAtAnchors(); }, 2), 0);
    EXPECT_EQ(spiders->BurstCount(), 0);

    // A fresh pack: the spell goes on until the fourth pet has burst, not the second.
    const float hp = Hp(enemy);
    // Bites are worked out from the lost health. Adding 0.5 before the cast rounds to the nearest
    // whole, so a loss of 1.99 bites counts as 2.
    int bites = 0;
    for (float t = 0; t < 6 && bites < 4; t += kDt) {
        // The asking ends with the first bite, so the other three must come from the attack
        // already under way.
        if (bites == 0) Spells()->Activate(enemy);
        Step(1, kDt);
        bites = static_cast<int>((hp - Hp(enemy)) / bite + 0.5f);
        // Had the old count of 2 been kept, the spell would go inactive after two more bites, as 2
        // + 2 = 4.
        if (bites < 4) {
            EXPECT_TRUE(spiders->IsActive()) << bites << " burst";
        }
    }
    ASSERT_EQ(bites, 4);
    EXPECT_FALSE(spiders->IsActive());
    ASSERT_GE(StepUntil([&] { return AllAtAnchors(); }, 2), 0);
    EXPECT_EQ(spiders->BurstCount(), 0);
}

TEST_F(SpiderSpellTest, APetWhoseTargetFellRunsAtTheNearestLiveEnemyAndStopsWhenNoneIsLeft) {
    const auto first = Target({0, 0, 30});
    const auto near = Target({6, 0, 0});
    const auto farther = Target({-12, 0, 0});
    // The fallen enemy is the closest at 3 units, ahead of the live ones at 6, 12 and 30, so a
    // choice by distance alone would pick it.
    const auto fallen = Target({3, 0, 0});
    fallen->Neutralize();
    // The expected target comes last in the list, so taking the first live entry would fail as
    // well.
    Spells()->SetEnemiesPool(MakeWave({first, farther, fallen, near}));
    EXPECT_EQ(spiders->GetNewTarget(hero->transform().position()), near);
    Spells()->Activate(first);
    // Two steps are enough for a pet to set off but leave it close to the hero, where the enemy at
    // 6 units is still the nearest.
    Step(2);
    const auto& pet = spiders->Pets()[0];
    ASSERT_TRUE(pet->IsRunning());
    first->Neutralize();
    Step(2);
    EXPECT_EQ(pet->Target(), near);
    for (const auto& e : {near, farther})
        e->Neutralize();
    Step(2);
    EXPECT_FALSE(pet->IsRunning()) << "nobody left to run at";
}

TEST_F(SpiderSpellTest, MorePetsThanAnchorsComeOnlyOnePerAnchorWithAWarning) {
    auto prototype = engine::Resources::Load<engine::GameObject>("Hero/Spells/SpiderSpell");
    ASSERT_TRUE(prototype);
    const auto extra = engine::Instantiate(prototype)->GetComponent<SpiderSpell>();
    // The count has to be raised before AddSpell, and for that the test makes its own copy of the
    // spell.
    SetField(*extra, "_spidersCount", 6);
    const int warnings = _log.Count(engine::LogType::Warning);
    Spells()->AddSpell(extra, EnemyType::Spider, 1);
    EXPECT_EQ(extra->Pets().size(), 4u);
    // Two pets are left over but one warning is expected. It is counted as a difference, since
    // setting up the level may have logged some already.
    EXPECT_EQ(_log.Count(engine::LogType::Warning), warnings + 1);
}

}  // namespace
}  // namespace spells_test
