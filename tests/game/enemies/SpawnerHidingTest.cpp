/*
 * Checks two enemies that work from a set of points: a spawner that throws minions to them, and a
 * turret that hides and comes up at the next one. Both are prepared first, so that private fields
 * and points can be changed, then started with StartZone and Fight. The spawner tests follow
 * landings frame by frame, while the turret tests account for its missiles as hits plus those
 * still flying. Minions and missiles are made ahead, and several checks make sure the fight draws
 * on that stock.
 */
#include "game/enemies/behaviours/SpawnerCombat.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "game/enemies/TargetCircle.h"
#include "game/enemies/abilities/LaserMissle.h"
#include "game/enemies/behaviours/HidingEnemyCombat.h"
#include "game/enemies/behaviours/HidingEnemyPoint.h"
#include "game/enemies/behaviours/MeleeCombat.h"
#include "game/hero/UnitHealth.h"
#include "game/level/environment/DisableRenderOnStart.h"
#include "tests/game/enemies/KindsFixture.h"

namespace enemy_test {
namespace {

using Gorvane::Unit::Characters::HidingEnemyCombat;
using Gorvane::Unit::Characters::MeleeCombat;
using Gorvane::Unit::Characters::SpawnerCombat;
using Gorvane::Unit::Characters::Spell::LaserMissle;

// Gathers landings in step with each other: order holds the point numbers and landed the minions,
// in the sequence they came down. They keep growing over repeated Watch calls.
class SpawnerTest : public KindsTest {
protected:
    // A spawner far from the hero, quick to start, one burst of `burst` minions at a time.
    void Build(int burst) {
        spawner = Prepare("Enemies/Spawner", {12, 0, 14});
        ASSERT_TRUE(spawner);
        combat = spawner->GetComponent<SpawnerCombat>();
        // Short times keep a burst within a second or so. For five minions the last lands after
        // about 0.1 + 4 * 0.1 + 0.3 = 0.8 s, and the next burst waits for the 1 s cooldown.
        SetField(*combat, "_spawnDescendantCount", burst);
        SetField(*combat, "_startDelay", 0.1f);
        SetField(*combat, "_spawnDelay", 0.1f);
        SetField(*combat, "_cooldown", 1.0f);
        SetField(*combat, "_jumpDuration", 0.3f);
    }
    void Start() {
        StartZone();
        Fight();
    }
    // Each minion's spawn point index, taken the frame it lands and starts its fight.
    void Watch(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            Step();
            for (const auto& e : spawner->Wave()->Enemies()) {
                // The wave lists the spawner among its enemies, and a minion stays listed after
                // landing, so both are passed over here.
                if (e == spawner || landedAt.count(e.get())) continue;
                const auto melee = e->GetComponent<MeleeCombat>();
                if (!melee || !melee->Started()) continue;
                landedAt[e.get()] = static_cast<int>(order.size());
                // The position has to be read on this very frame: once its fight has started the
                // minion walks off, and the point could no longer be told.
                order.push_back(PointOf(e->transform().position()));
                landed.push_back(e);
            }
        }
    }
    // Numbers the points from 1 in the active list, so 0 is left to mean that the position matches
    // none of them.
    int PointOf(const engine::Vector3& at) const {
        const auto& points = combat->ActiveSpawnPoints();
        for (std::size_t i = 0; i < points.size(); ++i)
            if (engine::Distance(points[i]->transform().position(), at) < 1e-3f) return static_cast<int>(i) + 1;
        return 0;
    }

    engine::Ptr<Enemy> spawner;
    engine::Ptr<SpawnerCombat> combat;
    std::map<const Enemy*, int> landedAt;
    std::vector<int> order;
    std::vector<engine::Ptr<Enemy>> landed;
};

// The turn carries on from one burst to the next: five minions on three points end at 2, so the
// second burst opens at 3 and not at 1. Ten minions and the spawner itself make the 11 in the
// wave.
TEST_F(SpawnerTest, MinionsJumpToTheSpawnPointsInTurnAndTheNextBurstGoesOn) {
    Build(5);
    Start();
    ASSERT_EQ(combat->ActiveSpawnPoints().size(), 3u);
    Watch(1.2f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 1, 2}));
    Watch(1.2f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 1, 2, 3, 1, 2, 3, 1}));
    EXPECT_EQ(spawner->Wave()->Enemies().size(), 11u) << "every minion joined the wave";
    for (const auto& minion : landed) {
        EXPECT_TRUE(minion->MainCollider()->enabled()) << "landed, it can be hit";
        EXPECT_TRUE(minion->BehaviourController()->playerHero() == hero);
    }
}

TEST_F(SpawnerTest, ThrownMinionsComeFromTheStockAndTheRestGoWithTheSpawner) {
    Build(3);
    Start();
    // A copy, because the spawner's own stock shrinks as minions are thrown, and the full list is
    // needed to tell thrown from unthrown at the end.
    const std::vector<engine::Ptr<Enemy>> stock = combat->Stock();
    ASSERT_EQ(stock.size(), 3u * SpawnerCombat::kStockedBursts) << "built when its wave set the spawner up";
    for (const auto& minion : stock) {
        ASSERT_TRUE(minion);
        EXPECT_FALSE(minion->gameObject().activeInHierarchy()) << "asleep until thrown";
    }
    // This search passes over inactive objects, so the sleeping stock is not in the count and
    // three woken minions raise it by exactly three.
    const auto awake = engine::FindObjectsOfType<Enemy>().size();
    // Long enough for three landings but too short for a second burst: the last throw is at about
    // 0.3 s, and a 1 s cooldown puts the next one at about 1.3 s.
    Watch(1.2f);
    ASSERT_EQ(landed.size(), 3u);
    for (const auto& minion : landed)
        EXPECT_NE(std::find(stock.begin(), stock.end(), minion), stock.end()) << "a stocked minion, not a new one";
    EXPECT_EQ(combat->Stock().size(), stock.size() - 3);
    EXPECT_EQ(engine::FindObjectsOfType<Enemy>().size(), awake + 3);
    engine::Destroy(&spawner->gameObject());
    Step();
    for (const auto& minion : stock) {
        if (std::find(landed.begin(), landed.end(), minion) != landed.end())
            EXPECT_TRUE(minion) << "a thrown minion fights on";
        else
            EXPECT_FALSE(minion) << "an unthrown one does not outlive its spawner";
    }
    EXPECT_EQ(_log.Problems(), 0);
}

// At 0.25 s the minion has been thrown and has joined the wave, but its 0.3 s jump is not over.
// The damage is dealt by a direct call, since the disabled collider would keep a hit out. The
// further 0.5 s goes past the moment it would have landed.
TEST_F(SpawnerTest, AMinionInTheAirCannotBeHitAndOneKilledThereNeverFights) {
    Build(1);
    Start();
    Wait(0.25f);
    ASSERT_EQ(spawner->Wave()->Enemies().size(), 2u);
    const auto minion = spawner->Wave()->Enemies()[1];
    EXPECT_FALSE(minion->MainCollider()->enabled());
    EXPECT_FALSE(minion->GetComponent<MeleeCombat>()->Started());
    minion->TakeDamage(1000);
    ASSERT_TRUE(minion->IsNeutralize());
    Wait(0.5f);
    EXPECT_FALSE(minion->GetComponent<MeleeCombat>()->Started()) << "dead on the way: it does not land to fight";
    EXPECT_FALSE(minion->MainCollider()->enabled());
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(SpawnerTest, ADisabledSpawnPointIsSkippedForTheWholeFight) {
    Build(4);
    spawner->transform().Find("SpawnPoints/Point2")->gameObject().SetActive(false);
    // The points leave the spawner when the fight starts.
    const auto third = spawner->transform().Find("SpawnPoints/Point3");
    ASSERT_TRUE(third);
    Start();
    ASSERT_EQ(combat->ActiveSpawnPoints().size(), 2u);
    Watch(1);
    // The numbers count active points, so 2 here stands for Point3, as the next check confirms.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_TRUE(combat->ActiveSpawnPoints()[1] == third->gameObject().GetComponent<Gorvane::Tools::DisableRenderOnStart>());
}

TEST_F(SpawnerTest, WithEveryPointOffTheMinionsComeOutWhereTheSpawnerStands) {
    Build(2);
    spawner->transform().Find("SpawnPoints")->gameObject().SetActive(false);
    Start();
    EXPECT_TRUE(combat->ActiveSpawnPoints().empty());
    Watch(0.6f);
    ASSERT_EQ(landed.size(), 2u);
    for (const auto& minion : landed) {
        EXPECT_LT(engine::Distance(minion->transform().position(), spawner->transform().position()), 1.5f);
        EXPECT_TRUE(minion->MainCollider()->enabled());
    }
}

TEST_F(SpawnerTest, TheSpawnerHurtsTheHeroAgainstItAndStopsAtItsDeath) {
    Build(1);
    spawner->transform().SetPosition({2, 0, 5});
    Start();
    Wait(0.1f);
    EXPECT_FLOAT_EQ(Health(), 90);
    Wait(1);
    EXPECT_FLOAT_EQ(Health(), 80) << "once per window while the hero stays";
    spawner->TakeDamage(10000);
    // Taken after the death, so minions thrown earlier do not matter. The 3 s that follow would
    // cover several cooldowns of a spawner still at work.
    const std::size_t minions = spawner->Wave()->Enemies().size();
    Wait(3);
    EXPECT_EQ(spawner->Wave()->Enemies().size(), minions) << "no more minions";
    EXPECT_FALSE(combat->IsSpawning());
}

class TurretTest : public KindsTest {
protected:
    void Build() {
        turret = Prepare("Enemies/Turret", {2, 0, 12});
        ASSERT_TRUE(turret);
        combat = turret->GetComponent<HidingEnemyCombat>();
    }
    // Counts the missiles in the air at this moment, not those fired so far. One that hit the hero
    // has gone home, so the tests add hits to get the total.
    int MisslesFired() const {
        int n = 0;
        for (const auto& m : combat->MisslePool())
            n += m->OnScene();
        return n;
    }
    float BarAlpha() const { return turret->EnemyHealth()->UnitHealth()->FrontImage()->alpha(); }

    engine::Ptr<Enemy> turret;
    engine::Ptr<HidingEnemyCombat> combat;
};

TEST_F(TurretTest, TwoSeriesOfThreeShotsFromTwoMuzzlesThenItHidesOutOfReachAndPopsUpAtTheNextPoint) {
    Build();
    StartZone();
    Fight();
    // 0.8 s to the first attack, 0.35 s between shots, 0.8 s between series, and each shot 0.1 s into
    // its clip: all twelve by 3.7 s.
    float t = 0;
    // Stops on the first hidden frame, so t is the time of hiding and the waits below are measured
    // from it.
    for (; t < 4.5f && !combat->IsHidden(); t += 1.0f / 60)
        Step();
    EXPECT_NEAR(t, 3.6f, 0.15f);
    EXPECT_TRUE(combat->IsHidden());
    EXPECT_FALSE(turret->MainCollider()->enabled()) << "hidden, it cannot be hit";
    EXPECT_FALSE(turret->TargetCircle()->GetComponent<engine::MeshRenderer>()->enabled());
    Wait(0.3f);
    EXPECT_EQ(BarAlpha(), 0);
    ::Services::CallOnShowTarget(turret);
    Wait(0.3f);
    EXPECT_EQ(BarAlpha(), 0) << "the hero's target change does not reveal it";
    // The circle is active while its renderer is still off: the hero's choice of target is kept,
    // and the circle can be seen once the turret is up again.
    EXPECT_TRUE(turret->TargetCircle()->IsActive());
    // Twelve missiles left the muzzles: each either hit the hero or is still in the air.
    EXPECT_EQ(hits + MisslesFired(), 12);
    EXPECT_GT(hits, 0);
    EXPECT_FLOAT_EQ(Health(), 100 - 4.0f * static_cast<float>(hits));

    const auto points = combat->ActiveHidingPoints();
    ASSERT_EQ(points.size(), 3u);
    Wait(2.5f);
    EXPECT_FALSE(combat->IsHidden());
    EXPECT_TRUE(turret->MainCollider()->enabled());
    EXPECT_TRUE(turret->TargetCircle()->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_LT(engine::Distance(turret->transform().position(), points[0]->transform().position()), 1e-3f);
    Wait(6);
    EXPECT_LT(engine::Distance(turret->transform().position(), points[1]->transform().position()), 1e-3f)
        << "and the next time at the next";
}

// Its missiles are made with it and wait switched off at the first muzzle; two rounds of series then
// fly on them alone.
TEST_F(TurretTest, MissilesMadeAtSetUpWaitUnseenAndServeItsSeriesWithoutNewOnes) {
    Build();
    StartZone();
    // A reference, so that the final size check sees a pool that has grown during the fight.
    const auto& pool = combat->MisslePool();
    const std::size_t ahead = pool.size();
    ASSERT_GE(ahead, 12u) << "a whole round of series is made ahead";
    for (const auto& missle : pool) {
        EXPECT_FALSE(missle->gameObject().activeSelf());
        EXPECT_FALSE(missle->OnScene());
    }
    EXPECT_TRUE(engine::FindObjectsOfType<Gorvane::Unit::Characters::Spell::LaserMissle>().empty());
    Fight();
    std::vector<bool> was(ahead, false);
    int launches = 0;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        Step();
        // Launches are counted on the change from off scene to on scene, so a long flight counts
        // once. The bound keeps the index within the remembered states, which cover the missiles
        // made ahead.
        for (std::size_t i = 0; i < std::min(ahead, pool.size()); ++i) {
            launches += pool[i]->OnScene() && !was[i];
            was[i] = pool[i]->OnScene();
        }
    }
    EXPECT_GE(launches, 24) << "two rounds of series were fired";
    EXPECT_GT(hits, 0);
    EXPECT_EQ(pool.size(), ahead) << "none made in the fight";
    EXPECT_EQ(_log.Problems(), 0);
}

// The turret comes back up five units from where it hid. Its body must arrive there, not sweep there
// within one step: a sweep that fast throws a hero standing at the new point through the room's wall.
TEST_F(TurretTest, PoppingUpBesideTheHeroItLeavesTheHeroWhereItStands) {
    Build();
    // The hero stands at the new point through many volleys, and without damage it lives to be
    // measured.
    SetField(*combat, "_damage", 0.0f);
    const engine::Vector3 second = turret->transform().position() + engine::Vector3{-5, 0, 4};
    // Just past the point, on the turret's way there.
    const engine::Vector3 stand = second + engine::Vector3{-0.7f, 0, 0.56f};
    PutHero(stand);
    StartZone();
    Fight();
    float largestStep = 0;
    engine::Vector3 last = hero->transform().position();
    // Keeps the largest move of a single frame, because a fling can be over, or stopped by a wall,
    // before the end position is compared.
    const auto step = [&] {
        Step();
        const engine::Vector3 now = hero->transform().position();
        largestStep = std::max(largestStep, engine::Distance(now, last));
        last = now;
    };
    bool poppedThere = false;
    for (float t = 0; t < 14 && !poppedThere; t += 1.0f / 60) {
        step();
        poppedThere = !combat->IsHidden() && engine::Distance(turret->transform().position(), second) < 1e-3f;
    }
    ASSERT_TRUE(poppedThere) << "the turret never came up at its second point";
    // Half a second more, so that a push which begins with the arrival is still measured.
    for (int i = 0; i < 30; ++i)
        step();
    EXPECT_LT(largestStep, 0.5f) << "the hero was flung in a single step";
    EXPECT_LT(engine::Distance(hero->transform().position(), stand), 1.5f);
    EXPECT_GT(hero->transform().position().y, -0.1f) << "and it still stands on the floor";
}

TEST_F(TurretTest, WithOneSeriesBeforeHidingItHidesAfterItsFirstSeries) {
    Build();
    SetField(*combat, "_numberOfShotsBeforeHiding", 1);
    StartZone();
    Fight();
    // 0.8 s to the first attack, two gaps of 0.35 s between three shots, and 0.3 s to go under:
    // 1.8 s in all. A second series would need another 0.8 s before its first shot.
    Wait(0.8f + 2 * 0.35f + 0.3f);
    EXPECT_TRUE(combat->IsHidden());
    EXPECT_EQ(hits + MisslesFired(), 6) << "three shots from two muzzles";
}

}  // namespace
}  // namespace enemy_test
