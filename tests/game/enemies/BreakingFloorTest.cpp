/*
 * Drives the floor-breaking ability through warning, ready state, crack and withdrawal, and checks
 * that line, damage volume and effect stay in step. Build prepares the enemy and finds the
 * ability, Start opens the fight, and Until steps to the moment a crack starts or ends, from which
 * the waits are counted: half a second out, then back. The hero is hurt by a volume stretched
 * along the crack, which is closed and scaled to zero once the crack ends. Some tests call
 * Activate, Diactivate or OnWarning themselves to break into the cycle.
 */
#include "game/enemies/abilities/BreakingFloor.h"

#include "engine/render/LineRenderers.h"
#include "game/enemies/abilities/BreakingFloorAttackPoint.h"
#include "game/enemies/abilities/BreakingFloorFX.h"
#include "game/enemies/abilities/DamageTrigger.h"
#include "tests/game/enemies/KindsFixture.h"

namespace enemy_test {
namespace {

using Gorvane::Unit::Characters::Spell::BreakingFloor;
using Gorvane::Unit::Characters::Spell::BreakingFloorAttackPoint;
using Gorvane::Unit::Characters::Spell::DamageTrigger;

class FloorTest : public KindsTest {
protected:
    // Returns void because gtest's ASSERT macros need that; a failing one leaves Build, not the
    // test that called it.
    void Build(const engine::Vector3& at) {
        enemy = Prepare("Enemies/FloorBreaker", at);
        ASSERT_TRUE(enemy);
        // Facing the hero already: its lines keep the way it faces when the warning starts.
        enemy->transform().SetEulerAngles({0, 180, 0});
        floor = enemy->GetComponent<BreakingFloor>();
        ASSERT_TRUE(floor);
        ASSERT_EQ(floor->AttackPoints().size(), 3u);
    }
    void Start() {
        StartZone();
        Fight();
    }
    // Steps until the floor starts (or stops) cracking.
    bool Until(bool cracking, float limit) {
        // The state is read before stepping, so a floor already in the wanted state costs no
        // frame, and the read after the loop takes in the last step. A limit of 6 allows about 360
        // steps.
        for (float t = 0; t < limit; t += 1.0f / 60) {
            if (floor->IsCracking() == cracking) return true;
            Step();
        }
        return floor->IsCracking() == cracking;
    }
    // Index 0 is the front point; 1 and 2 are the side ones.
    const BreakingFloorAttackPoint& Point(std::size_t i) const { return *floor->AttackPoints()[i]; }
    static engine::Vector3 LineEnd(const engine::Ptr<engine::LineRenderer>& line) { return line->GetPosition(1); }

    engine::Ptr<Enemy> enemy;
    engine::Ptr<BreakingFloor> floor;
};

TEST_F(FloorTest, ACrackEndsAtTheFirstObstacleOrRunsItsFullLengthWithItsVolumeAsLongAsTheCrack) {
    // A narrow pillar in front of the enemy, between it and the hero; the side lines pass it.
    Wall("Pillar", {2, 1, 8}, {1, 2, 1});
    Build({2, 0, 14});
    Start();
    ASSERT_TRUE(Until(true, 6));
    const BreakingFloorAttackPoint& front = Point(0);
    const engine::Vector3 start = front.transform().position();
    ASSERT_LT(engine::Angle(front.transform().forward(), {0, 0, -1}), 1) << "it faced the hero";
    const engine::Vector3 end = floor->EndPoint(front);
    // The pillar is centred on z = 8 and one unit deep, so the face towards the enemy at z = 14
    // lies at 8.5.
    EXPECT_NEAR(end.z, 8.5f, 1e-3f) << "at the pillar's face";
    EXPECT_NEAR(end.x, start.x, 1e-3f);
    for (std::size_t side : {1u, 2u}) {
        const auto& point = Point(side);
        EXPECT_NEAR(engine::Distance(point.transform().position(), floor->EndPoint(point)), 12, 1e-3f)
            << "nothing in the way: its whole length";
    }

    // Halfway out: the volume stands at the attack point, one unit thick and as long as the crack.
    Wait(0.25f);
    const auto volume = front.DamageTrigger();
    const engine::Vector3 tip = LineEnd(front.Line());
    // 0.25 s is half of the outward run, so the tip should be near the middle; the tolerance of
    // 0.2 allows for growth in whole frames.
    EXPECT_NEAR(engine::Distance(start, tip), 0.5f * engine::Distance(start, end), 0.2f);
    EXPECT_NEAR(engine::Distance(volume->transform().position(), start), 0, 1e-4f);
    const engine::Vector3 size = volume->transform().lossyScale();
    EXPECT_NEAR(size.x, 1, 1e-4f);
    EXPECT_NEAR(size.y, 1, 1e-4f);
    EXPECT_NEAR(size.z, engine::Distance(start, tip), 1e-4f);
    EXPECT_FALSE(volume->Ignore());
    // All the way out it stops at the pillar, and the effect rides its tip.
    Wait(0.25f - 1.0f / 60);
    // The wait ends one frame short of the full half second, so the crack has not begun to
    // withdraw.
    EXPECT_NEAR(engine::Distance(LineEnd(front.Line()), end), 0, 0.2f);
    EXPECT_NEAR(engine::Distance(front.FX()->transform().position(), LineEnd(front.Line())), 0, 1e-4f);
    // Withdrawing, the volume's near end follows the crack's start towards the far end.
    Wait(0.25f);
    const engine::Vector3 from = front.Line()->GetPosition(0);
    EXPECT_NEAR(engine::Distance(volume->transform().position(), from), 0, 1e-4f);
    EXPECT_NEAR(volume->transform().lossyScale().z, engine::Distance(from, LineEnd(front.Line())), 1e-4f);
    ASSERT_TRUE(Until(false, 1));
    EXPECT_TRUE(volume->Ignore());
    EXPECT_EQ(volume->transform().localScale(), engine::Vec3::zero);
}

TEST_F(FloorTest, TheHeroStandingInTheLineIsHitOncePerCrack) {
    Build({2, 0, 10});
    Start();
    int cracks = 0;
    for (float t = 0; t < 20 && cracks < 3; t += 1.0f / 60) {
        // Comparing the state before and after the step counts a crack at the moment it ends, when
        // its hit has already been dealt.
        const bool was = floor->IsCracking();
        Step();
        cracks += was && !floor->IsCracking();
    }
    ASSERT_EQ(cracks, 3);
    EXPECT_EQ(hits, cracks) << "it enters the volume once as the crack runs over it";
    // Three hits of 15 leave 55 of 100.
    EXPECT_FLOAT_EQ(Health(), 100 - 15.0f * static_cast<float>(hits));
}

TEST_F(FloorTest, ActivateDoesNothingBeforeAWarningHasEndedOrWhileTheControllerIsOff) {
    Build({2, 0, 14});
    Start();
    floor->Activate();
    EXPECT_FALSE(floor->IsCracking()) << "no warning yet";
    for (float t = 0; t < 4 && !floor->IsReady(); t += 1.0f / 60)
        Step();
    ASSERT_TRUE(floor->IsReady());
    // The warning line is gone once it is ready.
    EXPECT_EQ(Point(0).Indicator()->GetPosition(0), engine::Vec3::zero);
    EXPECT_EQ(Point(0).Indicator()->GetPosition(1), engine::Vec3::zero);
    // No step runs from here to the last Activate, so a clip event cannot start the crack in
    // between and the results belong to these calls.
    enemy->BehaviourController()->SetIsActivate(false);
    floor->Activate();
    EXPECT_FALSE(floor->IsCracking()) << "the controller is off";
    enemy->BehaviourController()->SetIsActivate(true);
    // The refused call has not used up the ready state: the same warning still allows a crack.
    floor->Activate();
    EXPECT_TRUE(floor->IsCracking());
}

TEST_F(FloorTest, DiactivateDuringACrackLetsItEndThenStopsWithRunSet) {
    Build({2, 0, 14});
    Start();
    ASSERT_TRUE(Until(true, 6));
    floor->Diactivate();
    Step();
    EXPECT_TRUE(floor->IsCracking()) << "the crack runs on";
    EXPECT_NE(LineEnd(Point(0).Line()), engine::Vec3::zero);
    ASSERT_TRUE(Until(false, 1.5f));
    Step(2);
    EXPECT_TRUE(enemy->Animator()->GetBool("run"));
    // Being no longer ready means that another crack needs a new warning first.
    EXPECT_FALSE(floor->IsReady());
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Point(i).DamageTrigger()->transform().localScale(), engine::Vec3::zero);
    // The clip's Punch may still come; the next warning then starts a new cycle.
    Wait(1);
    EXPECT_FALSE(floor->IsCracking());
}

TEST_F(FloorTest, ANewWarningDuringACrackLeavesNoOpenVolumeBehind) {
    Build({2, 0, 14});
    Start();
    ASSERT_TRUE(Until(true, 6));
    // Still within the outward half second, so lines and volumes are stretched when the new
    // warning breaks in.
    Wait(0.3f);
    floor->OnWarning();
    // Read without a step: OnWarning itself has to end the crack and reset all three lines and
    // volumes, as the interrupted crack does not run to its usual end.
    EXPECT_FALSE(floor->IsCracking());
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Point(i).DamageTrigger()->transform().lossyScale().z, 0) << i;
        EXPECT_EQ(LineEnd(Point(i).Line()), engine::Vec3::zero) << i;
    }
    // The warning runs and the next crack comes as usual.
    ASSERT_TRUE(Until(true, 6));
    // The reset must not leave the volume closed for good; the next crack opens it again.
    EXPECT_FALSE(Point(0).DamageTrigger()->Ignore());
}

TEST_F(FloorTest, ANewDamageValueOutlivesALaterSetUp) {
    Build({2, 0, 14});
    floor->SetNewDamageValue(4);
    // Repeated set-up must not bring back the damage of 15 seen in the other tests, neither in the
    // ability nor in its three volumes.
    floor->Init(enemy);
    EXPECT_FLOAT_EQ(floor->DamageValue(), 4);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(Point(i).DamageTrigger()->Damage(), 4) << i;
}

TEST_F(FloorTest, ADamageVolumeHurtsTheHeroOnEveryEntryOnlyWhileOpen) {
    Build({2, 0, 14});
    Start();
    const auto volume = Point(0).DamageTrigger();
    const auto heroCollider = hero->GetComponent<engine::Collider>();
    // Entries are reported by hand, so the count depends on whether the volume is open and not on
    // where the hero stands.
    volume->OnTriggerEnter(heroCollider);
    EXPECT_EQ(hits, 0) << "closed between cracks";
    volume->SetIgnore(false);
    volume->OnTriggerEnter(heroCollider);
    // A second entry without an exit counts again: the volume does not remember whom it has hit.
    // Once per crack therefore holds only because the hero enters once.
    volume->OnTriggerEnter(heroCollider);
    EXPECT_EQ(hits, 2);
    volume->OnTriggerEnter(Wall("Crate", {40, 0, 40}, {1, 1, 1})->GetComponent<engine::Collider>());
    EXPECT_EQ(hits, 2);
    // Two hits of 15 from 100; the crate adds none.
    EXPECT_FLOAT_EQ(Health(), 70);
}

}  // namespace
}  // namespace enemy_test
