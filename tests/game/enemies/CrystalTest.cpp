/*
 * Drives a crystal enemy through a stepped level and checks its bullet volleys: their geometry,
 * the growth of the bullet pool, the reuse of carriers, collisions, the crystal's death and the
 * empty volley. Where a crystal is used, Build comes first, then any SetField change of its timing
 * or bullet count, and Start last, which sets the zone up and brings the hero in. NextVolley then
 * steps the game until a new carrier is out. The tests read the bullets from the crystal's pool
 * and the targets and flight count from the carrier, and the two must agree.
 */
#include "game/enemies/behaviours/Crystal.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/tween/Tweener.h"
#include "game/enemies/behaviours/CrystalAnchor.h"
#include "game/enemies/behaviours/CrystalBullet.h"
#include "tests/game/enemies/KindsFixture.h"

namespace enemy_test {
namespace {

using Gorvane::Unit::Characters::Crystal;
using Gorvane::Unit::Characters::CrystalAnchor;
using Gorvane::Unit::Characters::CrystalBullet;

// The height difference is dropped before normalising, so angles between two results are pure
// turns about the vertical axis, even when a target hangs higher than the hero stands.
engine::Vector3 FlatDirection(const engine::Vector3& from, const engine::Vector3& to) {
    return engine::Normalized({to.x - from.x, 0, to.z - from.z});
}

class CrystalTest : public KindsTest {
protected:
    // The result goes into the fields because ASSERT macros need a function that returns void.
    void Build(const engine::Vector3& at) {
        enemy = Prepare("Enemies/Crystal", at);
        ASSERT_TRUE(enemy);
        crystal = enemy->GetComponent<Crystal>();
        ASSERT_TRUE(crystal);
    }
    void Start() {
        StartZone();
        Fight();
    }
    // Steps until a carrier that was not there before appears.
    engine::Ptr<CrystalAnchor> NextVolley(float limit) {
        // Carriers already flying are noted first, so an older volley is never taken for the new
        // one. Searches skip idle carriers, so one that is idle now and woken later counts as new.
        const auto before = engine::FindObjectsOfType<CrystalAnchor>();
        // The limit is game time counted in steps of 1/60 s: 1.5 allows about 90 steps.
        for (float t = 0; t < limit; t += 1.0f / 60) {
            Step();
            for (const auto& c : engine::FindObjectsOfType<CrystalAnchor>())
                if (std::find(before.begin(), before.end(), c) == before.end()) return c;
        }
        // A volley that does not come in time gives an empty pointer, which callers assert on.
        return {};
    }
    int InFlight() const {
        int n = 0;
        // The whole pool is counted, so bullets of overlapping volleys add up.
        for (const auto& b : crystal->BulletsPool())
            n += b->OnScene();
        return n;
    }
    // A returned bullet waits switched off under the crystal's anchor, 0.25 up.
    void ExpectHome(const engine::Ptr<CrystalBullet>& bullet) const {
        EXPECT_FALSE(bullet->OnScene());
        EXPECT_FALSE(bullet->IsLaunched());
        EXPECT_FALSE(bullet->CollisionsOn());
        EXPECT_FALSE(bullet->gameObject().activeSelf());
        const auto anchor = enemy->transform().Find("Anchor");
        EXPECT_TRUE(bullet->transform().parent() == anchor);
        EXPECT_NEAR(engine::Distance(bullet->transform().localPosition(), {0, 0.25f, 0}), 0, 1e-5f);
    }

    engine::Ptr<Enemy> enemy;
    engine::Ptr<Crystal> crystal;
};

TEST_F(CrystalTest, SixBulletsLeaveInSixtyDegreeStepsRoundTheDirectionTowardsTheHero) {
    Build({-6, 0, 13});
    Start();
    ASSERT_EQ(crystal->BulletsPool().size(), 6u) << "the pool is made at set-up";
    EXPECT_EQ(InFlight(), 0);
    const auto carrier = NextVolley(1.5f);
    ASSERT_TRUE(carrier);
    ASSERT_EQ(carrier->Targets().size(), 6u);
    const engine::Vector3 centre = carrier->transform().position();
    const engine::Vector3 towardsHero = FlatDirection(centre, hero->transform().position());
    std::vector<engine::Vector3> directions;
    for (const auto& target : carrier->Targets()) {
        directions.push_back(FlatDirection(centre, target->position()));
        EXPECT_NEAR(engine::Distance(centre, target->position()), 200, 0.5f) << "far out on its ray";
    }
    // The margin leaves room for a turn made within the step that found the carrier: at force 2 a
    // step of 1/60 s turns it by 72 / 60 = 1.2 degrees.
    EXPECT_LT(engine::Angle(directions[0], towardsHero), 1.5f) << "the first at the hero";
    for (std::size_t i = 0; i < 6; ++i) {
        // The modulo closes the ring: the sixth direction is compared with the first, so a gap or
        // overlap at the end shows too.
        EXPECT_NEAR(engine::Angle(directions[i], directions[(i + 1) % 6]), 60, 0.1f) << i;
        const float around = engine::SignedAngle(directions[0], directions[i], engine::Vec3::up);
        // SignedAngle runs from -180 to 180 while the expected angle runs on to 300. For i = 4 it
        // gives -120 against 240, and DeltaAngle counts these as the same direction.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(around, 60.0f * static_cast<float>(i)), 0, 0.1f) << i;
    }
    // Each bullet rides the carrier towards its own target, growing from nothing.
    EXPECT_EQ(InFlight(), 6);
    for (const auto& bullet : crystal->BulletsPool()) {
        EXPECT_TRUE(bullet->transform().parent() == engine::Ptr<engine::Transform>(&carrier->transform()));
        EXPECT_TRUE(std::find(carrier->Targets().begin(), carrier->Targets().end(), bullet->Target()) !=
                    carrier->Targets().end());
        EXPECT_LT(bullet->transform().localScale().x, 0.1f);
    }
    EXPECT_FLOAT_EQ(carrier->Force(), crystal->Settings().Force);
    const auto first = crystal->BulletsPool().front();
    // A bullet may be some way out by now, so the speed is measured from its present distance and
    // not from the centre.
    const float startOut = engine::Distance(first->transform().position(), centre);
    Wait(1);
    EXPECT_NEAR(first->transform().localScale().x, 0.5f, 1e-4f);
    EXPECT_NEAR(engine::Distance(first->transform().position(), centre) - startOut, 6, 0.3f)
        << "six units a second";
}

TEST_F(CrystalTest, ForceTwoTurnsACarrierOnceEveryFiveSeconds) {
    auto carrier = engine::GameObject::Create("Carrier")->AddComponent<CrystalAnchor>();
    // An angle of 90 is a turn from +z to +x, which puts the target at x = 200.
    carrier->CreateTarget(90, 1);
    const auto target = carrier->Targets().front();
    EXPECT_NEAR(engine::Distance(target->position(), {200, 0.25f, 0}), 0, 1e-3f);
    carrier->Rotate(2);
    // A turn in 5 s is 72 degrees a second, so 1.25 s make 90 degrees.
    Wait(1.25f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(carrier->transform().eulerAngles().y, 90), 0, 0.5f) << "a quarter turn";
    // A quarter turn about the vertical carries the target from +x to -z.
    EXPECT_NEAR(target->position().z, -200, 2) << "the targets turn with it";
    // With the 1.25 s before, this makes 5 s. The angle may read just under 360 or just over 0,
    // and DeltaAngle accepts both.
    Wait(3.75f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(carrier->transform().eulerAngles().y, 0), 0, 0.5f) << "a whole turn";
    // A turn that ran once and ended would still stand at 0 here.
    Wait(1.25f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(carrier->transform().eulerAngles().y, 90), 0, 0.5f) << "and on";
}

TEST_F(CrystalTest, AVolleyWhileAllBulletsFlyGrowsThePoolAndCarriersGoOnceTheirBulletsAreBack) {
    // Out of the hero's reach: every bullet comes back at the end of its time.
    Build({30, 0, 40});
    SetField(*crystal, "_cooldown", 1.0f);
    // With these times the volleys leave at 0, 1, 2 and 3 s after the first, and the first is home
    // at 2.5 s. Three volleys overlap, so the pool needs 3 * 6 = 18 bullets and no more.
    SetField(*crystal, "_bulletLifetime", 2.5f);
    Start();
    const auto first = NextVolley(1.5f);
    ASSERT_TRUE(first);
    ASSERT_TRUE(NextVolley(1.1f));
    EXPECT_EQ(crystal->BulletsPool().size(), 12u) << "all six were flying";
    ASSERT_TRUE(NextVolley(1.1f));
    EXPECT_EQ(crystal->BulletsPool().size(), 18u);
    // The first volley comes home half a second before the fourth.
    Wait(0.6f);
    // The pointer must still hold, since a carrier whose bullets are back is switched off and kept
    // for reuse, not destroyed.
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->gameObject().activeSelf()) << "its bullets are back: the carrier is idle";
    EXPECT_EQ(Live<CrystalAnchor>(), 2) << "and no search finds it";
    EXPECT_EQ(InFlight(), 12);
    ASSERT_TRUE(NextVolley(0.6f));
    EXPECT_EQ(crystal->BulletsPool().size(), 18u) << "the returned bullets are used again";
    // The second volley left at 1 s and flies until 3.5 s, so three volleys are out again.
    EXPECT_EQ(InFlight(), 18);
    EXPECT_EQ(Live<CrystalAnchor>(), 3);
    EXPECT_EQ(hits, 0);
}

// The carrier of a later volley is the idle one again, and nothing of its last flight is left on it:
// its turn starts over, its targets lie towards where the hero is now, it counts only its own bullets.
TEST_F(CrystalTest, AReusedCarrierStartsItsVolleyAfreshTowardsTheHerosNewPlace) {
    Build({30, 0, 40});
    // The cooldown outlasts the flight, so the carrier is idle before the next volley and one
    // carrier is enough.
    SetField(*crystal, "_cooldown", 3.0f);
    SetField(*crystal, "_bulletLifetime", 1.0f);
    Start();
    const auto first = NextVolley(1.5f);
    ASSERT_TRUE(first);
    // Kept to show later that the same target object was moved, not replaced.
    const engine::Ptr<engine::Transform> firstTarget = first->Targets().front();
    // Half a second past the bullets' lifetime and well short of the next volley: the carrier must
    // be idle in this gap.
    Wait(1.5f);
    ASSERT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(first->BulletsInFlight(), 0);
    EXPECT_EQ(Live<CrystalAnchor>(), 0);
    EXPECT_FALSE(engine::FindObjectOfType<CrystalAnchor>()) << "idle, it is found by no search";
    EXPECT_FALSE(engine::Tweens::IsTweening(first->transform())) << "it stopped turning";
    // The hero goes round to the other side of the crystal.
    hero->transform().SetPosition({60, 0, 40});
    engine::Ptr<CrystalAnchor> again;
    // About 1.5 s of the cooldown are left, so 2 s suffice. The loop ends as soon as the carrier
    // is found, while all its bullets are still out.
    for (float t = 0; t < 2 && !(again = engine::FindObjectOfType<CrystalAnchor>()); t += 1.0f / 60)
        Step();
    ASSERT_TRUE(again);
    EXPECT_EQ(again, first) << "the idle carrier serves again";
    EXPECT_EQ(crystal->CarriersPool().size(), 1u);
    EXPECT_EQ(again->Targets().size(), 6u) << "its targets are placed again, not added";
    EXPECT_EQ(again->Targets().front(), firstTarget);
    EXPECT_EQ(again->BulletsInFlight(), 6);
    EXPECT_TRUE(again->transform().parent() == nullptr) << "it flies free of the crystal";
    const engine::Vector3 centre = again->transform().position();
    // The hero now stands 30 units along +x from the crystal, so a target left where the first
    // volley had it would miss by far more than 1.5 degrees.
    const engine::Vector3 towardsHero = FlatDirection(centre, hero->transform().position());
    EXPECT_LT(engine::Angle(FlatDirection(centre, again->Targets().front()->position()), towardsHero), 1.5f);
    EXPECT_NEAR(engine::Distance(centre, again->Targets().front()->position()), 200, 0.5f);
    EXPECT_EQ(InFlight(), 6);
    for (const auto& bullet : crystal->BulletsPool())
        EXPECT_TRUE(bullet->transform().parent() == engine::Ptr<engine::Transform>(&again->transform()));
    EXPECT_EQ(crystal->BulletsPool().size(), 6u);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(CrystalTest, ABulletStopsAtTheHeroAndAtObstaclesAndADeadHeroIsNotHurt) {
    Build({30, 0, 40});
    Start();
    const auto carrier = NextVolley(1.5f);
    ASSERT_TRUE(carrier);
    const auto heroCollider = hero->GetComponent<engine::Collider>();
    ASSERT_TRUE(heroCollider);
    // The last argument is the layer: 6 and 10 stop a bullet, 0 does not. Where the boxes stand
    // does not matter, as the trigger calls are made by hand.
    const auto crate = Wall("Crate", {60, 0, 60}, {1, 1, 1}, 0);
    const auto rock = Wall("Rock", {60, 0, 64}, {1, 1, 1}, 6);
    const auto wall = Wall("Wall", {60, 0, 68}, {1, 1, 1}, 10);
    const auto& pool = crystal->BulletsPool();

    pool[0]->OnTriggerEnter(crate->GetComponent<engine::Collider>());
    EXPECT_TRUE(pool[0]->OnScene()) << "not an obstacle layer";
    pool[0]->OnTriggerEnter(rock->GetComponent<engine::Collider>());
    ExpectHome(pool[0]);
    pool[1]->OnTriggerEnter(wall->GetComponent<engine::Collider>());
    ExpectHome(pool[1]);
    pool[2]->OnTriggerEnter(heroCollider);
    EXPECT_FLOAT_EQ(Health(), 95);
    ExpectHome(pool[2]);
    pool[2]->OnTriggerEnter(heroCollider);
    EXPECT_FLOAT_EQ(Health(), 95) << "a bullet at home touches nothing";
    // Bullets 0, 1 and 2 went home, so 6 - 3 are left. Neither the crate nor the second touch of
    // bullet 2 may lower the count.
    EXPECT_EQ(carrier->BulletsInFlight(), 3);

    hero->TakeDamage(1000);
    ASSERT_TRUE(hero->IsDeath());
    // Read after the killing blow, so that blow cannot be mistaken for one by the bullet.
    const int before = hits;
    pool[3]->OnTriggerEnter(heroCollider);
    EXPECT_EQ(hits, before) << "no damage to a dead hero";
    ExpectHome(pool[3]);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(CrystalTest, AtItsDeathTheCrystalStopsItsVolleysAndItsFlyingBulletsStillComeHome) {
    Build({30, 0, 40});
    SetField(*crystal, "_bulletLifetime", 2.0f);
    Start();
    ASSERT_TRUE(NextVolley(1.5f));
    enemy->TakeDamage(100000);
    ASSERT_TRUE(enemy->IsNeutralize());
    EXPECT_EQ(InFlight(), 6);
    // Long enough for the 2 s flights to end and for a further volley to show itself if the
    // crystal still fired.
    Wait(6);
    EXPECT_EQ(InFlight(), 0);
    EXPECT_EQ(crystal->BulletsPool().size(), 6u) << "no volley after its death";
    EXPECT_EQ(All<CrystalAnchor>(), 0) << "and no carrier left behind";
    for (const auto& bullet : crystal->BulletsPool())
        EXPECT_FALSE(bullet->gameObject().activeSelf());
}

TEST_F(CrystalTest, ACrystalWithoutBulletsFiresEmptyVolleysAndLeavesNothingBehind) {
    Build({30, 0, 40});
    // With no bullets, no return can release a carrier, and without a cooldown the volleys follow
    // closely. Carriers that stayed would pile up over the 3 s.
    SetField(*crystal, "_bulletsCount", 0);
    SetField(*crystal, "_cooldown", 0.0f);
    Start();
    Wait(3);
    EXPECT_TRUE(crystal->BulletsPool().empty());
    EXPECT_EQ(All<CrystalAnchor>(), 0);
    EXPECT_EQ(_log.Problems(), 0);
}

}  // namespace
}  // namespace enemy_test
