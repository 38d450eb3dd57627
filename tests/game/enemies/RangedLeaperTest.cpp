/*
 * Checks how a ranged enemy keeps its distance and how a leaper flies, bounces and hurts by touch.
 * Some tests let a templated enemy fight in simulated time; others call the range, catch and
 * collision callbacks directly, to fix an order of events that physics would not reliably give.
 * For the ranged enemy StopFollow means the hero has come into attack range and StartFollow that
 * it has left, while PlayerCatch reports the inner escape range. On a leaper, StopFollow is the
 * touch that does the damage.
 */
#include "game/enemies/behaviours/LeaperCombat.h"

#include <cmath>

#include "game/enemies/abilities/LaserGun.h"
#include "game/enemies/behaviours/RangedCombat.h"
#include "tests/game/enemies/KindsFixture.h"

namespace enemy_test {
namespace {

using Gorvane::Unit::Characters::LeaperCombat;
using Gorvane::Unit::Characters::RangedCombat;
using Gorvane::Unit::Characters::Spell::LaserGun;

// Drops the height, so speeds and distances are compared along the floor alone.
float Flat(const engine::Vector3& v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}
float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return Flat(a - b);
}

TEST_F(KindsTest, ARangedEnemyFollowsIntoRangeShootsTheHeroAndBacksAwayWhenItComesClose) {
    const auto enemy = Field("Enemies/Ranged", {2, 0, 22});
    ASSERT_TRUE(enemy);
    auto ranged = enemy->GetComponent<RangedCombat>();
    auto gun = enemy->GetComponent<LaserGun>();
    ASSERT_TRUE(ranged && gun);
    Wait(8);
    EXPECT_TRUE(ranged->InAttackRange());
    EXPECT_FALSE(ranged->IsFollowing());
    const float standing = FlatDistance(enemy->transform().position(), hero->transform().position());
    EXPECT_LT(standing, 5.7f) << "in its attack sphere";
    EXPECT_GT(standing, 2.5f) << "short of its escape sphere";
    EXPECT_TRUE(gun->IsActive());
    EXPECT_LT(Health(), 100) << "its missiles hurt the hero";
    EXPECT_GT(hits, 0);

    // The hero walks up to it: it backs away, still facing the hero.
    const engine::Vector3 before = enemy->transform().position();
    // 1.5 units is inside the 2.5 the enemy was just shown to keep, so it has to retreat. The hero
    // is on its -z side, which makes backing away a growing z.
    PutHero(before + engine::Vector3(0, 0, -1.5f));
    Wait(0.1f);
    EXPECT_TRUE(ranged->IsEscaping());
    Wait(0.5f);
    EXPECT_GT(enemy->transform().position().z, before.z + 0.5f);

    // The hero runs off: it stops firing and follows.
    PutHero({2, 0, -30});
    Wait(0.3f);
    EXPECT_FALSE(ranged->InAttackRange());
    EXPECT_FALSE(gun->IsActive());
    EXPECT_TRUE(ranged->IsFollowing());
    const float z = enemy->transform().position().z;
    Wait(1);
    EXPECT_LT(enemy->transform().position().z, z - 1);
}

// The two exits are reported by separate calls, and either may come first. A fresh enemy and spell
// are made for each order, so the counts start from zero. In both orders the enemy must end up
// following, no longer escaping, with its spell switched off exactly once.
TEST_F(KindsTest, LeavingBothSpheresInOneStepFollowsAgainWhicheverIsToldFirst) {
    for (const bool escapeFirst : {true, false}) {
        auto coded = MakeCodedEnemy({10, 0, 10}, true);
        auto ranged = coded.enemy->gameObject().AddComponent<RangedCombat>();
        SetField(*coded.enemy, "_enemyBehav", engine::Ptr<Gorvane::Unit::Characters::AEnemyBehav>(ranged));
        auto spell = GiveSpell(coded.enemy);
        coded.enemy->Init(nullptr);
        coded.controller->Activate(hero);
        // Equal radii: the hero enters both at once.
        ranged->StopFollow();
        ranged->PlayerCatch(true);
        EXPECT_EQ(spell->Count("Activate"), 1) << "in range: it fires";
        EXPECT_TRUE(ranged->IsEscaping()) << "and backs away";
        if (escapeFirst) {
            ranged->PlayerCatch(false);
            ranged->StartFollow();
        } else {
            ranged->StartFollow();
            ranged->PlayerCatch(false);
        }
        EXPECT_TRUE(ranged->IsFollowing()) << (escapeFirst ? "escape first" : "range first");
        EXPECT_FALSE(ranged->IsEscaping());
        EXPECT_EQ(spell->Count("Diactivate"), 1);
    }
}

TEST_F(KindsTest, AConstantShotFiresOnceAtTheStartAndRangeOnlyStopsAndStartsTheMovement) {
    auto coded = MakeCodedEnemy({10, 0, 10}, true);
    auto ranged = coded.enemy->gameObject().AddComponent<RangedCombat>();
    SetField(*ranged, "_constantShot", true);
    SetField(*coded.enemy, "_enemyBehav", engine::Ptr<Gorvane::Unit::Characters::AEnemyBehav>(ranged));
    auto spell = GiveSpell(coded.enemy);
    // Init and Activate come after the behaviour, its flag and the spell are in place, because the
    // single shot is expected from the start itself, before any range call.
    coded.enemy->Init(nullptr);
    coded.controller->Activate(hero);
    EXPECT_EQ(spell->Count("Activate"), 1);
    ranged->StopFollow();
    EXPECT_FALSE(ranged->IsFollowing());
    ranged->StartFollow();
    EXPECT_TRUE(ranged->IsFollowing());
    EXPECT_EQ(spell->Count("Activate"), 1);
    EXPECT_EQ(spell->Count("Diactivate"), 0);
}

// The expected values are the velocity less twice its part along the wall's normal. For {5, 0, -1}
// against {0, 0, 1} that part is -1, so z becomes -1 + 2 = 1 and x stays 5. A floor's normal has
// no part in the ground plane, so the travel is unchanged.
TEST_F(KindsTest, ALeapersBounceReflectsItsTravelInTheGroundPlane) {
    struct Case {
        engine::Vector3 v, n, out;
    };
    const Case cases[] = {
        {{5, 0, 0}, {-1, 0, 0}, {-5, 0, 0}},  // square on: straight back
        {{5, 0, -1}, {0, 0, 1}, {5, 0, 1}},   // grazing: most of its speed along the wall
        {{3, 2, 4}, {0, 0, -1}, {3, 2, -4}},  // its height is kept
        {{3, 0, 4}, {0, 1, 0}, {3, 0, 4}},    // a floor turns nothing
    };
    for (const Case& c : cases) {
        const engine::Vector3 out = LeaperCombat::Reflect(c.v, c.n);
        EXPECT_NEAR(out.x, c.out.x, 1e-5f);
        EXPECT_NEAR(out.y, c.out.y, 1e-5f);
        EXPECT_NEAR(out.z, c.out.z, 1e-5f);
    }
}

TEST_F(KindsTest, ALeaperLaunchesSpinningAndComesOffAWallAtItsOwnSpeed) {
    // Launched down -z (it faces the way it was placed), towards a wall 6 units off.
    const auto enemy = Prepare("Enemies/Leaper", {12, 0, 0});
    ASSERT_TRUE(enemy);
    // The launch follows the enemy's facing, so it is turned between Prepare and StartZone, while
    // it has not yet appeared.
    enemy->transform().SetEulerAngles({0, 180, 0});
    Wall("Wall", {12, 1, -7}, {6, 2, 1});
    StartZone();
    Fight();
    auto leaper = enemy->GetComponent<LeaperCombat>();
    auto rb = enemy->GetComponent<engine::Rigidbody>();
    const auto model = enemy->transform().Find("Body/Model");
    EXPECT_FALSE(leaper->Launched());
    Wait(1.1f);
    ASSERT_TRUE(leaper->Launched());
    EXPECT_NEAR(Flat(rb->velocity()), 8, 0.05f);
    const engine::Quaternion spin = model->localRotation();
    Wait(0.2f);
    EXPECT_GT(engine::Angle(spin, model->localRotation()), 30) << "the model spins about its x axis";
    Wait(1);
    EXPECT_EQ(leaper->Bounces(), 1);
    EXPECT_GT(rb->velocity().z, 7.5f) << "straight back";
    Wait(0.3f);
    EXPECT_NEAR(Flat(rb->velocity()), 8, 0.1f) << "once, at its own speed, however long the touch";
    EXPECT_NEAR(enemy->transform().eulerAngles().y, 0, 1e-3f) << "it looks the way it flies";
}

// The first wall touch turns v into -v. The next two have a normal that would turn it back, but
// come at once and 0.05 s later, inside the ignore time. By 0.15 s that time is over and the same
// touch counts, so the velocity is v again after two bounces.
TEST_F(KindsTest, TwoContactsWithinTheIgnoreTimeBounceALeaperOnce) {
    const auto enemy = Field("Enemies/Leaper", {12, 0, 0});
    auto leaper = enemy->GetComponent<LeaperCombat>();
    Wait(1.05f);
    ASSERT_TRUE(leaper->Launched());
    const engine::Vector3 v = leaper->Velocity();
    const auto wall = Wall("Wall", {30, 0, 30}, {1, 1, 1});
    const auto crate = Wall("Crate", {30, 0, 34}, {1, 1, 1}, 0);
    leaper->OnCollisionStay(Touch(crate, -engine::Normalized(v)));
    EXPECT_EQ(leaper->Bounces(), 0) << "not an obstacle layer";
    leaper->OnCollisionStay(Touch(wall, -engine::Normalized(v)));
    leaper->OnCollisionStay(Touch(wall, engine::Normalized(v)));
    Wait(0.05f);
    leaper->OnCollisionStay(Touch(wall, engine::Normalized(v)));
    EXPECT_EQ(leaper->Bounces(), 1);
    Wait(0.1f);
    leaper->OnCollisionStay(Touch(wall, engine::Normalized(v)));
    EXPECT_EQ(leaper->Bounces(), 2) << "the wait is over";
    EXPECT_NEAR(leaper->Velocity().x, v.x, 1e-4f);
    EXPECT_NEAR(leaper->Velocity().z, v.z, 1e-4f);
}

TEST_F(KindsTest, ALeaperHurtsTheHeroOnEveryTouchButNotADeadOne) {
    const auto enemy = Prepare("Enemies/Leaper", {2, 0, 9});
    enemy->transform().SetEulerAngles({0, 180, 0});
    StartZone();
    Fight();
    Wait(2);
    EXPECT_FLOAT_EQ(Health(), 92) << "it flew into the hero";
    auto leaper = enemy->GetComponent<LeaperCombat>();
    leaper->StopFollow();
    EXPECT_FLOAT_EQ(Health(), 84) << "no cooldown";
    hero->TakeDamage(1000);
    // Read after the killing blow, so that whatever this blow adds to hits is not taken for the
    // leaper's doing.
    const int before = hits;
    leaper->StopFollow();
    EXPECT_EQ(hits, before);
}

}  // namespace
}  // namespace enemy_test
