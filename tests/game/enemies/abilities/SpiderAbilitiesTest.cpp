/*
 * Runs spider abilities in a stepped scene and judges them by where their projectiles land and
 * what they take from the hero's health. Tests of an enemy's ability mostly bring the enemy into a
 * fight with Engage and fetch the ability with SpellOf, while the bomb tests spawn the projectile
 * alone and aim it themselves. Checks are placed by elapsed time, so changing one wait shifts the
 * moment that the later checks look at. Pool sizes are compared after repeated throws to show that
 * finished objects are used again.
 */
#include <set>
#include <utility>

#include "engine/nav/NavMeshAgent.h"
#include "game/enemies/abilities/Escape.h"
#include "game/enemies/abilities/MegaSpiderMissle.h"
#include "game/enemies/abilities/MeleeSpider.h"
#include "game/enemies/abilities/MissleIndicator.h"
#include "game/enemies/abilities/SpiderMissle.h"
#include "game/enemies/abilities/Spiderweb.h"
#include "tests/game/enemies/abilities/AbilityFixture.h"

namespace enemy_test {
namespace {

using Gorvane::Unit::Characters::Spell::Escape;
using Gorvane::Unit::Characters::Spell::MegaSpiderMissle;
using Gorvane::Unit::Characters::Spell::MeleeSpider;
using Gorvane::Unit::Characters::Spell::Spiderweb;

// Sets the damage to 30 itself, so the expected 15 and 30 depend on how the ability splits the
// value and not on the prefab's number.
TEST_F(AbilityTest, ADescendantWebSpiderThrowsBlobsOfHalfItsDamageAndBombsOfAllOfIt) {
    const auto enemy = MakeEnemy("Enemies/WebSpider", {2, 0, 12});
    const auto spell = SpellOf<Spiderweb>(enemy);
    ASSERT_TRUE(spell);
    spell->SetNewDamageValue(30);
    EXPECT_FLOAT_EQ(spell->BlobDamage(), 15);
    EXPECT_FLOAT_EQ(spell->BombDamage(), 30);
}

// A corner is plus or minus kCornerOffset in x and in z, which gives four combinations. A request
// for 9 missiles must therefore end with 4 corners, while 2 gives 2.
TEST_F(AbilityTest, ABombBurstsIntoDistinctCornersAndNeverMoreThanFour) {
    auto target = engine::GameObject::Create("Target");
    target->transform().SetPosition({8, 0.15f, 8});
    const engine::Ptr<engine::Transform> at(&target->transform());
    struct Case {
        int count;
        std::size_t corners;
    };
    for (const Case c : {Case{4, 4}, Case{2, 2}, Case{9, 4}}) {
        SCOPED_TRACE(c.count);
        auto bomb = Spawn<MegaSpiderMissle>("Enemies/Abilities/MegaSpiderMissle");
        ASSERT_TRUE(bomb);
        SetField(*bomb, "_misslesCount", c.count);
        // Thrown twice: a reused bomb draws its corners afresh and reuses its blobs.
        for (int round = 0; round < 2; ++round) {
            bomb->SetTargte(at, 5, 20);
            // The burst has happened by 2.1 s. The bomb is still on its way out then and has left
            // the scene 1.5 s later.
            Wait(2.1f);
            ASSERT_EQ(bomb->Corners().size(), c.corners);
            // The pairs compare by exact value, so a corner drawn twice would fill one entry and
            // leave the set smaller than the list.
            std::set<std::pair<float, float>> distinct;
            for (const engine::Vector3& corner : bomb->Corners()) {
                EXPECT_FLOAT_EQ(std::abs(corner.x), MegaSpiderMissle::kCornerOffset);
                EXPECT_FLOAT_EQ(std::abs(corner.z), MegaSpiderMissle::kCornerOffset);
                distinct.emplace(corner.x, corner.z);
            }
            EXPECT_EQ(distinct.size(), c.corners);
            EXPECT_TRUE(bomb->Ignore()) << "no contact damage after the burst";
            Wait(1.5f);
            EXPECT_FALSE(bomb->OnScene());
            Wait(3);  // and its blobs are done too
        }
        // Counted after both rounds: with 4 corners, a bomb that spawned new blobs for the second
        // throw would hold 8 here.
        EXPECT_EQ(bomb->Blobs().size(), c.corners);
    }
    EXPECT_TRUE(_log.Contains("corners"));
}

TEST_F(AbilityTest, AWebSpiderThrowsWhereItsMarkWasAndReusesMarksAndBlobs) {
    const auto enemy = Engage("Enemies/WebSpider", {2, 0, 12});
    const auto spell = SpellOf<Spiderweb>(enemy);
    ASSERT_TRUE(spell);
    ASSERT_TRUE(spell->CurrentIndicator());
    // Copied as a value now, because the indicator may be moved for a later throw while the blob
    // is still compared with this spot.
    const engine::Vector3 marked = spell->CurrentIndicator()->transform().position();
    ExpectNear(marked, HeroGround());
    Wait(0.5f);
    MoveHero({12, 0, 3});  // the hero leaves the spot before the throw
    // The step limit, about 6.7 s at 60 steps a second, keeps a spell that does not throw from
    // hanging the test; the next assertion then reports it.
    for (int i = 0; i < 400 && spell->Blobs().empty(); ++i) Step();
    ASSERT_EQ(spell->Blobs().size(), 1u);
    Wait(0.6f);
    const auto blob = spell->Blobs()[0];
    EXPECT_LT(engine::Distance(blob->transform().position(), marked), 0.05f);
    EXPECT_FLOAT_EQ(Health(), 100);
    // The next cycles reuse the mark and the blob once they are done.
    Wait(20);
    // Twenty seconds cover several throws, so a bound of two holds only if finished marks and
    // blobs go back into use.
    EXPECT_LE(spell->Indicators().size(), 2u);
    EXPECT_LE(spell->Blobs().size(), 2u);
    EXPECT_LT(Health(), 100) << "the hero stood still since: later blobs found it";
}

TEST_F(AbilityTest, ARunnerShuttlesOnItsAgentDroppingBlobsAndWithoutOneStaysPut) {
    const auto runner = Engage("Enemies/RunnerSpider", {-10, 0, 14});
    const auto escape = SpellOf<Escape>(runner);
    ASSERT_TRUE(escape && escape->IsRunning());
    const engine::Vector3 start = runner->transform().position();
    // ToEscape() turns false on arrival; 900 steps allow the run 15 s.
    for (int i = 0; i < 900 && escape->ToEscape(); ++i) Step();
    EXPECT_FALSE(escape->ToEscape()) << "it reached its escape point";
    EXPECT_GT(engine::Distance(runner->transform().position(), start), 8);
    EXPECT_FALSE(escape->Missles().empty());
    Wait(2.2f);
    EXPECT_TRUE(escape->IsRunning()) << "after its rest it heads home";
    // The way back leads to where the runner stood when the fight began, so the start position had
    // to be saved before the first step.
    ExpectNear(escape->TargetPoint(), start, 0.2f);

    auto wave = AddWave({{"Enemies/RunnerSpider", {10, 0, 14}}});
    const auto stuck = wave->Enemies()[0];
    engine::Destroy(engine::Ptr<engine::Object>(stuck->GetComponent<engine::NavMeshAgent>()));
    // Destruction takes effect at the end of the frame. Without this step the agent would still be
    // there when the ability is set up again.
    Step();
    const auto still = SpellOf<Escape>(stuck);
    still->Init(stuck);
    still->Activate();
    Wait(3);
    EXPECT_FALSE(still->IsRunning());
    EXPECT_TRUE(still->Missles().empty()) << "no blobs dropped on the spot without end";
    EXPECT_TRUE(_log.Contains("stays put"));
}

// Counted from the first bite, the hero is away from 0.2 to 0.3 s, is back and unbitten at 0.5 s,
// and is bitten again by 0.85 s. Leaving the range must switch the spell off without restarting or
// clearing its cooldown.
TEST_F(AbilityTest, ABiteSpiderBitesInRangeOncePerCooldownEvenWhenTheHeroDartsOutAndBack) {
    const auto enemy = Engage("Enemies/BiteSpider", {2, 0, 4.5f});
    const auto spell = SpellOf<MeleeSpider>(enemy);
    ASSERT_TRUE(spell);
    for (int i = 0; i < 120 && Health() == 100; ++i) Step();
    ASSERT_FLOAT_EQ(Health(), 90) << "bitten on entering the range";
    const engine::Vector3 home = hero->transform().position();
    Wait(0.2f);
    MoveHero({12, 0, -6});
    Wait(0.1f);
    EXPECT_FALSE(spell->IsActive());
    MoveHero(home);
    Wait(0.2f);
    EXPECT_FLOAT_EQ(Health(), 90) << "back within the running cooldown: no new bite yet";
    Wait(0.35f);
    EXPECT_FLOAT_EQ(Health(), 80) << "bitten when it ends";
}

}  // namespace
}  // namespace enemy_test

namespace enemy_test {
namespace {

using Gorvane::Unit::Characters::Spell::SpiderMissle;

TEST_F(AbilityTest, BurstBlobsAreHarmlessInTheAirAndHurtOnEveryTouchOnceDown) {
    auto target = engine::GameObject::Create("Target");
    // The target is a separate object put on the hero's spot, so the bomb's aim does not follow
    // the hero when it is moved later.
    target->transform().SetPosition(HeroGround());
    auto bomb = Spawn<MegaSpiderMissle>("Enemies/Abilities/MegaSpiderMissle");
    ASSERT_TRUE(bomb);
    SetField(*bomb, "_misslesCount", 1);
    // The 7 is what a burst blob deals and the 20 what the bomb itself deals: 100 - 20 = 80 on
    // landing, then 80 - 2 * 7 = 66 after two touches.
    bomb->SetTargte(engine::Ptr<engine::Transform>(&target->transform()), 7, 20);
    Wait(1.1f);
    EXPECT_FLOAT_EQ(Health(), 80) << "the bomb lands on the hero: its own hit";
    Wait(0.5f);
    EXPECT_FLOAT_EQ(Health(), 80) << "once";
    Wait(0.5f);  // the burst
    ASSERT_EQ(bomb->Blobs().size(), 1u);
    const auto blob = bomb->Blobs()[0];
    EXPECT_TRUE(blob->Ignore()) << "in the air";
    Wait(0.7f);
    EXPECT_FALSE(blob->Ignore()) << "down";
    EXPECT_FLOAT_EQ(blob->Damage(), 7);
    // Walking onto it twice is two hits.
    const engine::Vector3 on = blob->transform().position();
    // The trip to the far corner ends the contact, so the second arrival counts as a new touch.
    for (int i = 0; i < 2; ++i) {
        MoveHero({on.x, 0, on.z});
        Wait(0.1f);
        MoveHero({-12, 0, -12});
        Wait(0.1f);
    }
    EXPECT_FLOAT_EQ(Health(), 66);
}

// Covers two owners removed while their projectiles fly: the spider with its blob, then the bomb
// with its burst blobs. The long waits let whatever was still timed on them come due, so a
// leftover callback would run inside this test.
TEST_F(AbilityTest, ASpiderDestroyedMidThrowLeavesNothingRunningOnIt) {
    const auto web = Engage("Enemies/WebSpider", {2, 0, 12});
    ASSERT_TRUE(SpellOf<Spiderweb>(web));
    for (int i = 0; i < 400 && SpellOf<Spiderweb>(web)->Blobs().empty(); ++i) Step();
    Step(5);  // the blob is in the air
    engine::Destroy(engine::Ptr<engine::Object>(&web->gameObject()));
    Wait(6);
    auto bomb = Spawn<MegaSpiderMissle>("Enemies/Abilities/MegaSpiderMissle");
    auto target = engine::GameObject::Create("Target");
    bomb->SetTargte(engine::Ptr<engine::Transform>(&target->transform()), 5, 20);
    Wait(2.2f);  // burst blobs in the air under their bomb
    engine::Destroy(engine::Ptr<engine::Object>(&bomb->gameObject()));
    Wait(5);
    EXPECT_FALSE(hero->IsDeath());
}

}  // namespace
}  // namespace enemy_test
