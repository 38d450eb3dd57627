/*
 * Checks a spell that throws one scythe per hand to a far point, holds it there for a while and
 * calls it back, with the cooldown starting once the whole volley is home. Tests first write the
 * spell's private timings and throw length, then activate it and step until the number of loaded
 * slots reaches the expected value. That number is the main probe: 2 means all at home, 0 means
 * both in the air. Damage, return counts and the scythes' own flags are read at those moments.
 */
#include "game/hero/spells/ScytheSpell.h"

#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "game/hero/spells/DamageScythe.h"
#include "game/hero/spells/ScytheLauncher.h"
#include "tests/game/hero/spells/SpellWaveFixture.h"

namespace spells_test {
namespace {

using MainHero::DamageScythe;
using MainHero::ScytheSpell;

class ScytheSpellTest : public SpellWaveTest {
protected:
    ScytheSpellTest() { Equip({EnemyType::KlevetsBoomerang}); }
    void SetUp() override {
        SpellWaveTest::SetUp();
        scythes = SpellOf<ScytheSpell>();
        ASSERT_TRUE(scythes);
        ASSERT_EQ(scythes->Scythes().size(), 2u) << "one per hand";
    }
    // A wall straight ahead of the hero, its near face `distance` away.
    void Wall(float distance) {
        auto wall = engine::GameObject::Create("Wall");
        wall->SetLayer(6);
        // The box is 1 deep, so its centre lies half a unit behind the near face: for a distance
        // of 5 the centre is at 5.5 and the face at 5.
        wall->transform().SetPosition(hero->transform().position() + engine::Vector3{0, 1, distance + 0.5f});
        wall->AddComponent<engine::BoxCollider>()->SetSize({20, 6, 1});
    }
    int Shown() const {
        int n = 0;
        for (const auto& slot : scythes->Launchers())
            n += slot->MeshRenderer()->enabled();
        return n;
    }

    engine::Ptr<ScytheSpell> scythes;
};

TEST_F(ScytheSpellTest, AThrowEndsAtANearerWallHalfAUnitUpElseAtItsFullLength) {
    const engine::Vector3 at = hero->transform().position();
    SetField(*scythes, "_throwLength", 12.0f);
    engine::Vector3 end = scythes->GetTarget();
    EXPECT_NEAR(end.z, at.z + 12, 1e-3f);
    EXPECT_NEAR(end.x, at.x, 1e-3f);
    EXPECT_FLOAT_EQ(end.y, 0.5f);
    Wall(5);
    // The new collider gets a simulation step before GetTarget looks for obstacles again.
    Step(1);
    end = scythes->GetTarget();
    EXPECT_NEAR(end.z, at.z + 5, 1e-3f);
    EXPECT_FLOAT_EQ(end.y, 0.5f);
}

TEST_F(ScytheSpellTest, AnEnemyIsHurtOnceOutAndBackAndTheOneAtTheFarPointTakesTheTimedHitToo) {
    Wall(7);
    SetField(*scythes, "_frequencyOfDamage", 0.45f);
    SetField(*scythes, "_throwReturnDelay", 0.4f);
    // Far longer than the 8 s the two waits may take together, so no second volley can add to the
    // damage.
    SetField(*scythes, "_cooldown", 30.0f);
    const auto onTheWay = Target({0, 0, 2.5f});
    const auto atTheEnd = Target({0, 0, 6.2f});
    const auto fallen = Target({0, 0, 4});
    fallen->Neutralize();
    Spells()->Activate(onTheWay);
    ASSERT_GE(StepUntil([&] { return Shown() == 0; }, 3), 0) << "both scythes thrown";
    // StepUntil gives the time taken, and a negative value when the limit passes first, which is
    // why the result is compared with 0.
    ASSERT_GE(StepUntil([&] { return Shown() == 2; }, 5), 0) << "both back";
    const float hit = scythes->Damage();
    EXPECT_FLOAT_EQ(Hp(onTheWay), 1000 - 2 * hit) << "each scythe once, out and back";
    EXPECT_FLOAT_EQ(Hp(atTheEnd), 1000 - 4 * hit) << "each scythe on entry and by its timed hit";
    for (const auto& scythe : scythes->Scythes()) {
        EXPECT_FALSE(scythe->gameObject().activeSelf());
        // An emptied list lets the next throw hurt the same enemies again.
        EXPECT_TRUE(scythe->Enemies().empty());
    }
}

TEST_F(ScytheSpellTest, ReturnsBeforeTheLastThrowAreCountedAndTheNextThrowsWaitForTheWholeVolley) {
    // The first scythe is back long before the second leaves.
    SetField(*scythes, "_throwLength", 3.0f);
    SetField(*scythes, "_throwReturnDelay", 0.0f);
    SetField(*scythes, "_delayBeforeThrow", 2.0f);
    SetField(*scythes, "_cooldown", 1.0f);
    Spells()->Activate(nullptr);
    ASSERT_GE(StepUntil([&] { return Shown() == 1; }, 2), 0);
    ASSERT_GE(StepUntil([&] { return Shown() == 2; }, 2), 0) << "the first is home";
    // The return arrives while the volley is still being thrown. If the second throw reset the
    // count, it would stop at 1 of 2 and the cooldown would never begin.
    EXPECT_EQ(scythes->ReturnedCount(), 1);
    ASSERT_GE(StepUntil([&] { return Shown() == 1; }, 2), 0) << "the second leaves on time";
    ASSERT_GE(StepUntil([&] { return Shown() == 2; }, 2), 0);
    // Starts counting at the last return, so the gap should be the cooldown of 1 s alone, not
    // including any part of the flights.
    const float gap = StepUntil([&] { return Shown() < 2; }, 3);
    EXPECT_NEAR(gap, 1.0f, 3 * kDt) << "the next volley a cooldown after the last return";
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(ScytheSpellTest, ADeactivationCallsTheScythesHomeAfreshAndAKnownSlotIsNotAddedTwice) {
    // A long stay at the far point makes sure both scythes are still away when the stop comes.
    SetField(*scythes, "_throwReturnDelay", 5.0f);
    Spells()->Activate(nullptr);
    ASSERT_GE(StepUntil([&] { return Shown() == 0; }, 3), 0);
    Spells()->Diactivate();
    // No step lies between the stop and this check: the scythes are put back at once and do not
    // fly home.
    EXPECT_EQ(Shown(), 2);
    for (const auto& scythe : scythes->Scythes()) {
        EXPECT_FALSE(scythe->gameObject().activeSelf());
        EXPECT_FALSE(scythe->IsLaunch());
        EXPECT_FALSE(scythe->IsReturn());
        EXPECT_TRUE(scythe->Enemies().empty());
    }
    EXPECT_EQ(scythes->ReturnedCount(), 0);

    scythes->AddedLauncher(scythes->Launchers()[0]);
    EXPECT_EQ(scythes->Launchers().size(), 2u);
    // The flag takes in inactive objects, which is needed because scythes at home are switched
    // off. A slot added twice would bring a third scythe.
    EXPECT_EQ(engine::FindObjectsOfType<DamageScythe>(true).size(), 2u);

    // A new activation throws both again.
    SetField(*scythes, "_throwReturnDelay", 0.1f);
    Spells()->Activate(nullptr);
    EXPECT_GE(StepUntil([&] { return Shown() == 0; }, 3), 0);
}

}  // namespace
}  // namespace spells_test
