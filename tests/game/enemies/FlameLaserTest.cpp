/*
 * Runs the flame, missile gun and beam attacks in simulated time and checks when they hurt the
 * hero, how often, and what switches them off. Two fixtures assemble a flamethrower and a gun by
 * hand, setting private fields before Init, while two tests field whole enemies from their
 * templates. Time moves through Step, one frame, and Wait. The inherited hits counter and Health()
 * tell what reached the hero; hits is not reset within a test, so the expected counts are running
 * totals.
 */
#include "game/enemies/abilities/EnemyFire.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "game/enemies/abilities/EnemyLaser.h"
#include "game/enemies/abilities/FireTrigger.h"
#include "game/enemies/abilities/LaserGun.h"
#include "game/enemies/abilities/LaserMissle.h"
#include "tests/game/enemies/KindsFixture.h"

namespace enemy_test {
namespace {

using Gorvane::Unit::Characters::Spell::EnemyFire;
using Gorvane::Unit::Characters::Spell::EnemyLaser;
using Gorvane::Unit::Characters::Spell::FireTrigger;
using Gorvane::Unit::Characters::Spell::LaserGun;
using Gorvane::Unit::Characters::Spell::LaserMissle;

// Keeps the trigger volume and the particle effect apart because they end at different moments:
// the effect emits for the whole burst, while the volume stops burning at its first hit.
class FlameTest : public KindsTest {
protected:
    // A flamethrower whose flame covers the hero: 1 s bursts, 1 s pauses, 7 a burn.
    void Build() {
        auto go = engine::GameObject::Create("Flamethrower");
        fire = go->AddComponent<EnemyFire>();
        auto volume = engine::GameObject::Create("Volume");
        volume->transform().SetParent(engine::Ptr<engine::Transform>(&go->transform()), false);
        // A world position, given after parenting, puts the volume on the hero wherever the
        // flamethrower itself stands.
        volume->transform().SetPosition(hero->transform().position());
        auto box = volume->AddComponent<engine::BoxCollider>();
        box->SetSize({3, 3, 3});
        box->SetIsTrigger(true);
        trigger = volume->AddComponent<FireTrigger>();
        fx = go->AddComponent<engine::ParticleSystem>();
        SetField(*fire, "_fireTrigger", trigger);
        SetField(*fire, "_fx", fx);
        Gorvane::Unit::Characters::Spell::FireSettings settings;
        settings.AttackDuration = 1;
        settings.RechargeDuration = 1;
        settings.Damage = 7;
        SetField(*fire, "_fireSettings", settings);
        // The fields have to be in place by now: the first test reads the 7 back from the trigger
        // straight after Build, before any Activate.
        fire->Init(nullptr);
    }

    engine::Ptr<EnemyFire> fire;
    engine::Ptr<FireTrigger> trigger;
    engine::Ptr<engine::ParticleSystem> fx;
};

// Counted from Activate, the flame is lit for 1 s, paused until 2 s, then lit again. The checks
// fall at 0.9, 1.8 and 2.3 s, clear of the moments it switches. Two burns of 7 leave 100 - 14 =
// 86, and the 3 s after Diactivate are long enough for another burst if the cycle went on.
TEST_F(FlameTest, TheFlameHitsTheHeroInItOncePerBurstAndNeverWhileItRecharges) {
    Build();
    EXPECT_FLOAT_EQ(trigger->Damage(), 7);
    Wait(0.5f);
    EXPECT_EQ(hits, 0) << "not lit";
    fire->Activate();
    EXPECT_TRUE(trigger->Burning());
    EXPECT_TRUE(fx->isEmitting());
    Wait(0.9f);
    EXPECT_EQ(hits, 1) << "the hero stands in the flame the whole burst";
    EXPECT_FALSE(trigger->Burning()) << "spent on its one hit";
    EXPECT_TRUE(fx->isEmitting());
    Wait(0.9f);
    EXPECT_FALSE(fx->isEmitting());
    EXPECT_EQ(hits, 1);
    Wait(0.5f);
    EXPECT_EQ(hits, 2) << "the next burst";
    fire->Diactivate();
    EXPECT_FALSE(trigger->Burning());
    Wait(3);
    EXPECT_EQ(hits, 2);
    EXPECT_FLOAT_EQ(Health(), 86);
}

// The one cycle has bursts starting at 0, 2, 4, 6 and 8 s. A cycle begun by the calls at 0.5 s
// would still be emitting at 1.1 s, where the first check expects a pause. The last wait ends at
// 8.3 s, just after the fifth burst has hit.
TEST_F(FlameTest, ASecondActivateDuringABurstDoesNotStackAnotherCycle) {
    Build();
    fire->Activate();
    Wait(0.5f);
    fire->Activate();
    fire->Activate();
    // Stacked cycles would light the flame again in what is one pause.
    Wait(0.6f);
    EXPECT_FALSE(fx->isEmitting());
    Wait(0.8f);
    EXPECT_FALSE(fx->isEmitting());
    Wait(0.2f);
    EXPECT_TRUE(fx->isEmitting()) << "the one cycle's next burst";
    Wait(6.2f);
    EXPECT_EQ(hits, 5) << "one a burst, bursts two seconds apart";
}

TEST_F(FlameTest, AFlameAlreadyLitOnTheHeroAndANewDamageValue) {
    Build();
    fire->SetNewDamageValue(3);
    EXPECT_FLOAT_EQ(fire->GetFireSettings().Damage, 3);
    EXPECT_FLOAT_EQ(trigger->Damage(), 3);
    fire->Activate();
    Wait(0.2f);
    EXPECT_FLOAT_EQ(Health(), 97);
    // Only the hero is burnt.
    const auto crate = Wall("Crate", {40, 0, 40}, {1, 1, 1}, 0);
    // The flame spent itself on the hero, so it is lit again by hand. No step runs before the
    // check, which leaves the crate's touch as the one thing that could put it out.
    trigger->Activate(true);
    trigger->OnTriggerEnter(crate->GetComponent<engine::Collider>());
    EXPECT_TRUE(trigger->Burning());
}

TEST_F(KindsTest, AFlamerWalksUpToTheHeroAndBurnsItAtMostOncePerBurst) {
    const auto enemy = Field("Enemies/Flamer", {2, 0, 14});
    ASSERT_TRUE(enemy);
    const auto trigger = enemy->transform().Find("Flame/Volume")->gameObject().GetComponent<FireTrigger>();
    const auto flame = enemy->transform().Find("Flame/Fx")->gameObject().GetComponent<engine::ParticleSystem>();
    ASSERT_TRUE(trigger && flame);
    int bursts = 0;
    // Single steps let a burst be counted on the frame the effect goes from off to on. Hits are
    // held to at most the number of bursts, not to equal it, since a burst may find the hero out
    // of reach.
    for (float t = 0; t < 12; t += 1.0f / 60) {
        const int before = hits;
        const bool was = flame->isEmitting();
        Step();
        bursts += !was && flame->isEmitting();
        // A lit flame that hits goes out for the rest of its burst.
        if (hits > before) {
            EXPECT_FALSE(trigger->Burning());
        }
    }
    EXPECT_GT(bursts, 2);
    EXPECT_GT(hits, 0);
    EXPECT_LE(hits, bursts);
}

// The fired count carries over between UntilFired calls, so the number asked for is a total for
// the test and not a number of further shots.
class LaserTest : public KindsTest {
protected:
    // A gun with two muzzles 1 unit apart that fire across the empty floor, away from the hero.
    void BuildGun(bool multi) {
        auto go = engine::GameObject::Create("Gun");
        go->transform().SetPosition({-10, 1, -10});
        go->transform().SetEulerAngles({0, 180, 0});
        gun = go->AddComponent<LaserGun>();
        auto home = engine::GameObject::Create("Muzzle");
        home->transform().SetParent(engine::Ptr<engine::Transform>(&go->transform()), false);
        std::vector<engine::Ptr<engine::Transform>> muzzles;
        for (float x : {-0.5f, 0.5f}) {
            auto m = engine::GameObject::Create("Muzzle");
            m->transform().SetParent(engine::Ptr<engine::Transform>(&go->transform()), false);
            m->transform().SetLocalPosition({x, 0, 0});
            muzzles.emplace_back(&m->transform());
        }
        SetField(*gun, "_multiSpawnPoint", multi);
        SetField(*gun, "_spawnPoint", engine::Ptr<engine::Transform>(&home->transform()));
        SetField(*gun, "_spawnPoints", muzzles);
        SetField(*gun, "_originMissle", engine::Resources::Load<LaserMissle>("Enemies/Missiles/LaserMissle"));
        gun->Init(nullptr);
    }
    int Flying() const {
        int n = 0;
        for (const auto& m : gun->Missles())
            n += m->OnScene();
        return n;
    }
    // Steps until the gun has fired `n` missiles in all; the time that took.
    float UntilFired(int n, float limit) {
        // Launches are read from the rise in missiles aloft over a step; a fall counts as none. A
        // launch in the same step as a return would cancel out, so use this where none is due
        // back. If the limit passes first, about that limit is returned.
        float t = 0;
        for (; t < limit && fired < n; t += 1.0f / 60) {
            const int before = Flying();
            Step();
            fired += std::max(0, Flying() - before);
        }
        return t;
    }

    engine::Ptr<LaserGun> gun;
    int fired = 0;
};

// The third volley shows the cooldown running on through an off and on: 0.2 s and 0.1 s have
// passed since the second, so 0.75 - 0.3 = 0.45 s remain. A repeated start delay would make it 1
// s.
TEST_F(LaserTest, TheFirstActivationEverWaitsItsStartDelayAndALaterOneWaitsOnlyForTheRunningCooldown) {
    BuildGun(false);
    gun->Activate();
    EXPECT_NEAR(UntilFired(1, 3), 1, 0.05f) << "one second before the first volley ever";
    EXPECT_NEAR(UntilFired(2, 3), 0.75f, 0.05f) << "then one per cooldown";
    // Off and on again within one cooldown: the next volley still waits for that cooldown's end.
    Wait(0.2f);
    gun->Diactivate();
    Wait(0.1f);
    gun->Activate();
    EXPECT_NEAR(UntilFired(3, 3), 0.45f, 0.05f);
    EXPECT_EQ(gun->Missles().size(), 3u) << "each missile still in the air when the next leaves";
    // Off for good: the loop ends after its cooldown, and a later start fires at once.
    gun->Diactivate();
    Wait(2);
    EXPECT_FALSE(gun->CoolingDown());
    gun->Activate();
    Step();
    EXPECT_EQ(Flying() > 0, true);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(LaserTest, AVolleyFromEveryMuzzleAndAMissedMissileComesBackAfterItsTime) {
    BuildGun(true);
    gun->Activate();
    Wait(1.05f);
    ASSERT_EQ(gun->Missles().size(), 2u) << "one from each muzzle";
    const auto missle = gun->Missles().front();
    EXPECT_TRUE(missle->OnScene());
    EXPECT_FALSE(missle->transform().parent()) << "in the world once fired";
    EXPECT_NEAR(missle->GetComponent<engine::Rigidbody>()->velocity().z, -35, 0.1f) << "along its muzzle";
    // Switched off so that no later volley takes the returned missiles up again before they are
    // looked at.
    gun->Diactivate();
    Wait(4);
    EXPECT_FALSE(missle->OnScene()) << "it hit nothing and its time is up";
    EXPECT_FALSE(missle->gameObject().activeSelf());
    EXPECT_TRUE(missle->transform().parent() == gun->transform().Find("Muzzle"));
    EXPECT_EQ(missle->transform().localPosition(), engine::Vec3::zero);
    EXPECT_EQ(gun->Missles().size(), 2u);
    EXPECT_EQ(Flying(), 0);
}

// The trigger callback is called by hand with colliders far from the missile, so the outcome rests
// on what is touched and on the missile's own state, not on the flight.
TEST_F(LaserTest, AMissileStopsAtTheHeroAndAtTheObstacleLayersOnly) {
    BuildGun(false);
    gun->Activate();
    UntilFired(1, 2);
    const auto missle = gun->Missles().front();
    missle->OnTriggerEnter(Wall("Crate", {40, 0, 40}, {1, 1, 1}, 0)->GetComponent<engine::Collider>());
    EXPECT_TRUE(missle->OnScene());
    missle->OnTriggerEnter(Wall("Rock", {40, 0, 44}, {1, 1, 1}, 6)->GetComponent<engine::Collider>());
    EXPECT_FALSE(missle->OnScene());
    UntilFired(2, 2);
    const auto again = gun->Missles().back();
    EXPECT_TRUE(again == missle) << "the returned missile is fired again";
    missle->OnTriggerEnter(hero->GetComponent<engine::Collider>());
    EXPECT_FLOAT_EQ(Health(), 98);
    EXPECT_FALSE(missle->OnScene());
    missle->OnTriggerEnter(hero->GetComponent<engine::Collider>());
    EXPECT_FLOAT_EQ(Health(), 98) << "a missile at home hurts nothing";
}

TEST_F(KindsTest, ABeamHurtsTheHeroInItOncePerRechargeAndOnlyWhileOn) {
    const auto enemy = Field("Enemies/Laser", {2, 0, 11});
    ASSERT_TRUE(enemy);
    const auto laser = enemy->transform().Find("Eye")->gameObject().GetComponent<EnemyLaser>();
    ASSERT_TRUE(laser && laser->IsActive());
    const auto line = enemy->transform().Find("Eye")->gameObject().GetComponent<engine::LineRenderer>();
    // It sweeps round to the hero.
    for (float t = 0; t < 2 && hits == 0; t += 1.0f / 60)
        Step();
    ASSERT_EQ(hits, 1);
    EXPECT_LT(std::abs(laser->BeamEnd().z - hero->transform().position().z), 1) << "the hero stops it";
    EXPECT_EQ(line->GetPosition(1), laser->BeamEnd());
    // The loop stopped on the step of the first hit, so the recharge is timed from here: nothing
    // more by 0.95 s, and by 2.05 s the hits due after 1 and 2 s. Three hits at 6 each leave 100 -
    // 18 = 82.
    Wait(0.95f);
    EXPECT_EQ(hits, 1) << "recharging";
    Wait(1.1f);
    EXPECT_EQ(hits, 3) << "one a second while it stays in the beam";
    laser->Diactivate();
    Wait(3);
    EXPECT_EQ(hits, 3) << "off, it hurts nothing";
    EXPECT_EQ(line->GetPosition(1), line->GetPosition(0)) << "and has no length";
    EXPECT_FLOAT_EQ(Health(), 82);
}

}  // namespace
}  // namespace enemy_test
