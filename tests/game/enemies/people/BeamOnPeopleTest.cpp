/*
 * Checks what an enemy's laser beam does to the people standing in it: who is struck, how often,
 * and what shields them. Each test builds a beam along the x axis with BuildBeam, puts people on
 * or beside that line, switches the beam on and lets time pass. Doctors show the real outcome
 * through their state, and StruckPerson counts the strikes and can react to one. The beam and its
 * line are kept in the fixture, so a test that loops over cases must remove one beam before
 * building the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/LineRenderers.h"
#include "game/enemies/abilities/EnemyLaser.h"
#include "game/enemies/people/Doctor.h"
#include "game/enemies/people/OtherCharacter.h"
#include "game/enemies/people/Swat.h"
#include "game/enemies/people/behaviour/DoctorStates.h"
#include "game/services/GameEconomy.h"
#include "tests/game/enemies/people/PeopleFixture.h"

namespace people_test {
namespace {

using Gorvane::GameEconomy;
using Gorvane::Unit::Characters::Doctor;
using Gorvane::Unit::Characters::OtherCharacter;
using Gorvane::Unit::Characters::Swat;
using Gorvane::Unit::Characters::Spell::EnemyLaser;
namespace States = Gorvane::Unit::Characters::Behaviour;

// A person that counts what a damaging obstacle does to it, and may do something hostile then.
class StruckPerson final : public OtherCharacter {
public:
    // Does not call the base version, so the person stays in place and a repeated strike would
    // show in the count. The count goes up before the callback, which may destroy this very
    // person.
    void OnObstacleDeath() override {
        ++struck;
        if (onStruck) onStruck();
    }
    int struck = 0;
    // Empty unless a test sets it. Calling an empty std::function throws, hence the check before
    // the call.
    std::function<void()> onStruck;
};

class BeamOnPeopleTest : public PeopleTest {
protected:
    // The base fixture is set up first, then detection is switched off; TearDown undoes the two in
    // reverse order.
    void SetUp() override {
        PeopleTest::SetUp();
        // The people's detectors must not send them running out of the beam.
        Services::CallOnDoctorDetection(false);
    }
    void TearDown() override {
        Services::CallOnDoctorDetection(true);
        PeopleTest::TearDown();
    }

    // A beam at chest height from x = -10 along +x, 20 long, stopped by the obstacle layers and the
    // hero as the laser enemy's is.
    void BuildBeam() {
        auto go = engine::GameObject::Create("Beam");
        go->transform().SetPosition({-10, 1, 0});
        // A yaw of 90 degrees turns the beam's forward axis from +z to +x, so with a reach of 20
        // from x = -10 it ends at x = 10 when nothing is in the way.
        go->transform().SetEulerAngles({0, 90, 0});
        line = go->AddComponent<engine::LineRenderer>();
        laser = go->AddComponent<EnemyLaser>();
        SetField(*laser, "laserDirectionTransform", engine::Ptr<engine::Transform>(&go->transform()));
        SetField(*laser, "laserLineRenderer", line);
        // Layers 6 and 10 are those the blocking test gives its obstacle and its wall. People must
        // stay off these layers, or the first one would shield the next.
        SetField(*laser, "laserObstaclesMask", engine::LayerMask{(1 << 6) | (1 << 8) | (1 << 10)});
        SetField(*laser, "maxLaserDist", 20.0f);
        SetField(*laser, "_damage", 5.0f);
        laser->Init(nullptr);
    }
    // Uses EXPECT because gtest's ASSERT macros return without a value and do not compile in a
    // function that returns one. Callers must check the pointer themselves.
    engine::Ptr<Doctor> DoctorAt(float x, float z = 0) {
        auto doctor = SpawnAt<Doctor>("People/Doctor", {x, 0, z});
        EXPECT_TRUE(doctor);
        return doctor;
    }
    // The capsule reaches from the ground to 1.8, so the beam at height 1 passes through it.
    engine::Ptr<StruckPerson> Struck(float x) {
        auto go = engine::GameObject::Create("Struck");
        go->transform().SetPosition({x, 0, 0});
        auto capsule = go->AddComponent<engine::CapsuleCollider>();
        capsule->SetCenter({0, 0.9f, 0});
        capsule->SetHeight(1.8f);
        capsule->SetRadius(0.4f);
        return go->AddComponent<StruckPerson>();
    }
    // A doctor killed by the beam keeps its object, so death is read from the type of its current
    // state.
    static bool Dead(const engine::Ptr<Doctor>& doctor) {
        return dynamic_cast<States::PermonentDeath*>(doctor->CurrentState()) != nullptr;
    }

    engine::Ptr<EnemyLaser> laser;
    engine::Ptr<engine::LineRenderer> line;
};

TEST_F(BeamOnPeopleTest, AnOnBeamKillsEveryPersonStandingInItOnceAndAnOffBeamNobody) {
    BuildBeam();
    const auto near = DoctorAt(-6);
    const auto far = DoctorAt(4);
    // Three units off the beam's line, to show that being level with the beam along x is not
    // enough to be struck.
    const auto aside = DoctorAt(0, 3);
    const auto soldier = SpawnAt<Swat>("People/StaticSwat", {-2, 0, 0});
    const auto counted = Struck(7);
    ASSERT_TRUE(near && far && aside && soldier);
    Step();

    // Gives the beam a full second while off, so a strike made without activation would show.
    Wait(1);
    EXPECT_FALSE(Dead(near) || Dead(far)) << "off, the beam kills nobody";
    EXPECT_EQ(counted->struck, 0);

    laser->Activate();
    Step();
    EXPECT_TRUE(Dead(near));
    EXPECT_TRUE(Dead(far)) << "a person does not shield the one behind";
    EXPECT_FALSE(Dead(aside));
    EXPECT_EQ(counted->struck, 1);
    EXPECT_TRUE(soldier->gameObject().activeSelf()) << "a soldier shrugs the beam off";
    EXPECT_NEAR(laser->BeamEnd().x, 10, 1e-3f) << "people do not stop the beam";
    EXPECT_EQ(line->GetPosition(1), laser->BeamEnd());

    // In the beam for good: struck once, not every step, and not again after a pause.
    Wait(2);
    // Off and on again with the same person still inside: a beam that forgot whom it had struck
    // would raise the count to 2.
    laser->Diactivate();
    Wait(0.5f);
    laser->Activate();
    Wait(0.5f);
    EXPECT_EQ(counted->struck, 1);

    // A body killed by the beam is still eaten, for one doctor.
    const float before = GameEconomy::Instance()->GetBalance(ResourceType::Doctor);
    // The beam's kill must not have paid for the doctor already or used up the reward; the balance
    // is read just before, so exactly one is added here.
    far->Death();
    EXPECT_FLOAT_EQ(GameEconomy::Instance()->GetBalance(ResourceType::Doctor), before + 1);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(BeamOnPeopleTest, WhatStopsTheBeamShieldsThePeopleBehindIt) {
    struct Case {
        const char* blocker;
        float struckNear, struckBehind;
    };
    // The blocker stands at x = 2, between the people at -4 and 6. The last case has no blocker
    // and proves that the far person is within reach at all.
    const Case cases[] = {{"wall", 1, 0}, {"obstacle", 1, 0}, {"hero", 1, 0}, {"nothing", 1, 1}};
    for (const Case& c : cases) {
        BuildBeam();
        const auto inFront = Struck(-4);
        const auto behind = Struck(6);
        engine::Ptr<engine::GameObject> blocker;
        const std::string what = c.blocker;
        if (what == "hero") {
            PutHero({2, 0, 0});
        } else if (what != "nothing") {
            blocker = engine::GameObject::Create(what);
            blocker->SetLayer(what == "wall" ? 10 : 6);
            blocker->transform().SetPosition({2, 1, 0});
            // Centred at height 1 and 3 tall, the box covers heights from -0.5 to 2.5 and so
            // crosses the beam.
            blocker->AddComponent<engine::BoxCollider>()->SetSize({1, 3, 3});
        }
        Step();  // the physics sees the hero where it was put
        laser->Activate();
        Wait(0.5f);
        EXPECT_EQ(inFront->struck, c.struckNear) << what;
        EXPECT_EQ(behind->struck, c.struckBehind) << what;
        // Clear the field for the next case.
        PutHero(kFar);
        // Beam and people are removed after each case, or an old beam would go on striking the
        // people of the next one. The step at the end lets the destruction take effect.
        engine::Destroy(laser->gameObject());
        engine::Destroy(inFront->gameObject());
        engine::Destroy(behind->gameObject());
        // Set only for the wall and the obstacle; the hero is moved away instead.
        if (blocker) engine::Destroy(blocker);
        Step();
    }
}

TEST_F(BeamOnPeopleTest, APersonThatTakesItselfOrTheBeamAwayWhenStruckBreaksNothing) {
    struct Case {
        const char* what;
    };
    const Case cases[] = {{"destroys itself"}, {"switches itself off"}, {"switches the beam off"},
                          {"destroys the beam"}};
    for (const Case& c : cases) {
        const std::string what = c.what;
        BuildBeam();
        const auto first = Struck(-4);
        const auto second = Struck(0);
        const engine::Ptr<EnemyLaser> beam = laser;
        // The beam and the person are captured by value, so the callback has its own pointers to
        // them. The name of the case is captured by reference, which holds because the callback
        // runs within this pass of the loop.
        first->onStruck = [&, beam, first] {
            if (what == "destroys itself") engine::Destroy(first->gameObject());
            if (what == "switches itself off") first->gameObject().SetActive(false);
            if (what == "switches the beam off") beam->gameObject().SetActive(false);
            if (what == "destroys the beam") engine::Destroy(beam->gameObject());
        };
        laser->Activate();
        Wait(0.5f);
        // A beam destroyed goes at the end of the frame; one switched off stops at once.
        EXPECT_EQ(second->struck, what == "switches the beam off" ? 0 : 1) << what;
        // The pointer tests false once its object is destroyed, so the count is read only where
        // the person still exists.
        if (first) {
            EXPECT_EQ(first->struck, 1) << what;
        }
        if (beam) engine::Destroy(beam->gameObject());
        if (first) engine::Destroy(first->gameObject());
        // Needs no check, unlike the two above: no case destroys the second person.
        engine::Destroy(second->gameObject());
        Step();
    }
    EXPECT_EQ(_log.Problems(), 0);
}

}  // namespace
}  // namespace people_test
