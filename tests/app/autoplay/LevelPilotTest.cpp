// The level bot at the stick of a small level: the hero, a walkable floor, one room whose door lies
// ahead, and the HUD's stick.
#include <algorithm>
#include <cmath>

#include "app/autoplay/Finger.h"
#include "app/autoplay/LevelPilot.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"
#include "game/hero/PlayerHealth.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/enemies/people/Swat.h"
#include "game/hero/tentacles/TentaclesManager.h"
#include "game/level/HealthReciver.h"
#include "game/level/LevelZone.h"
#include "game/level/LevelZoneDoor.h"
#include "game/level/hazards/MovingCylinder.h"
#include "game/services/GameEconomy.h"
#include "tests/app/autoplay/HudStick.h"
#include "tests/game/hero/HeroFixture.h"

namespace gorvane::autoplay::testing {
namespace {

class LevelPilotTest : public hero_test::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        auto ground = engine::GameObject::Create("Ground");
        ground->SetLayer(6);
        ground->transform().SetPosition({0, -0.5f, 10});
        ground->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 40});
        ground->AddComponent<engine::NavMeshSource>();

        const HudStick stick = HudStick::Make();
        area = stick.area;
        joystick = stick.joystick;
        InitHero();

        // The room ahead: its door is where the bot heads first.
        auto room = engine::GameObject::Create("Room");
        zone = room->AddComponent<Gorvane::Level::LevelZone>();
        auto doorway = engine::GameObject::Create("Door");
        doorway->transform().SetParent(engine::Ptr<engine::Transform>(&room->transform()));
        doorway->transform().SetPosition(kDoor);
        auto trigger = doorway->AddComponent<engine::BoxCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetSize({4, 2, 1});
        trigger->SetCenter({0, 1, 0});
        const std::vector<engine::Ptr<Gorvane::Level::LevelZoneDoor>> doors{
            doorway->AddComponent<Gorvane::Level::LevelZoneDoor>()};
        SetField(*zone, "_doors", doors);
        SetField(*manager, "_zones", std::vector<engine::Ptr<Gorvane::Level::LevelZone>>{zone});
        manager->Init(hero);
        ASSERT_EQ(manager->PlayerHero(), hero);
        Step();
        pilot.Begin(manager);
    }

    // One frame with the bot at the stick.
    void Drive() {
        pilot.Steer(finger);
        Step();
    }
    float ToDoor() const { return kDoor.z - hero->transform().position().z; }

    static constexpr engine::Vector3 kDoor{2, 0, 15};

    engine::Ptr<engine::GameObject> area;
    engine::Ptr<Gorvane::Level::LevelZone> zone;
    LevelPilot pilot{7};
    Finger finger;
};

// Every step of the way goes toward the door: the bot never leans back at where its route began.
TEST_F(LevelPilotTest, TheHeroWalksStraightToTheNextRoomsDoor) {
    const float start = ToDoor();
    float nearest = start;
    int backSteps = 0;
    int frame = 0;
    for (; frame < 600 && ToDoor() > 1.5f; ++frame) {
        Drive();
        if (ToDoor() > nearest + 1e-3f) ++backSteps;
        nearest = std::min(nearest, ToDoor());
    }
    EXPECT_LE(ToDoor(), 1.5f) << "the hero did not get to the door in ten seconds";
    EXPECT_EQ(backSteps, 0) << "the hero stepped back on the way";
    EXPECT_LT(frame, 300) << "the hero crept: " << start << " m took " << frame << " frames";
}

// A screen that takes the stick away under the held thumb (an intro) and gives it back: the bot lifts
// its thumb and puts it down again, and the hero walks on.
TEST_F(LevelPilotTest, AStickHiddenUnderTheThumbAndShownAgainIsTouchedAfresh) {
    for (int frame = 0; frame < 20; ++frame)
        Drive();
    const float before = ToDoor();
    ASSERT_LT(before, kDoor.z - 3.0f) << "the hero did not set off";
    area->SetActive(false);
    for (int frame = 0; frame < 90; ++frame)
        Drive();
    area->SetActive(true);
    const float hidden = ToDoor();
    for (int frame = 0; frame < 360 && ToDoor() > 1.5f; ++frame)
        Drive();
    EXPECT_LT(ToDoor(), hidden - 1.0f) << "the hero never moved again once the stick came back";
}

// In a fight the hero does not stand in the lane a rolling cylinder sweeps, however the lane lies, and
// a cylinder without both ends is no lane at all.
TEST_F(LevelPilotTest, InAFightTheHeroStepsOffARollingCylindersLane) {
    struct Case {
        const char* what;
        engine::Vector3 from;
        engine::Vector3 to;
        bool bothEnds;
        float awayAtLeast;
    };
    const engine::Vector3 spawn = hero->transform().position();
    const Case cases[] = {
        {"along the hero's line", spawn - engine::Vector3{0, 0, 3}, spawn + engine::Vector3{0, 0, 3}, true, 1.5f},
        {"across it", spawn - engine::Vector3{3, 0, 0}, spawn + engine::Vector3{3, 0, 0}, true, 1.5f},
        {"ends on one spot beside the hero", spawn + engine::Vector3{0.5f, 0, 0}, spawn + engine::Vector3{0.5f, 0, 0}, true,
         1.5f},
        {"one end missing", spawn, spawn, false, 0.0f},
    };
    zone->PlayerCatch(hero);
    Step();
    ASSERT_TRUE(zone->FightStarted());
    ASSERT_FALSE(zone->Completed());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero->transform().SetPosition(spawn);
        Step();
        auto trap = engine::GameObject::Create("Cylinder");
        const auto cylinder = trap->AddComponent<Gorvane::Level::Trap::MovingCylinder>();
        SetField(*cylinder, "_isStatic", true);
        auto from = engine::GameObject::Create("From");
        from->transform().SetPosition(c.from);
        auto to = engine::GameObject::Create("To");
        to->transform().SetPosition(c.to);
        SetField(*cylinder, "_startPoint", engine::Ptr<engine::Transform>(&from->transform()));
        if (c.bothEnds) SetField(*cylinder, "_endPoint", engine::Ptr<engine::Transform>(&to->transform()));
        pilot.Begin(manager);
        for (int frame = 0; frame < 180; ++frame)
            Drive();
        const engine::Vector3 at = hero->transform().position();
        const engine::Vector3 ab = c.to - c.from;
        const float len2 = ab.x * ab.x + ab.z * ab.z;
        const float t = len2 > 0 ? std::clamp(((at.x - c.from.x) * ab.x + (at.z - c.from.z) * ab.z) / len2, 0.0f, 1.0f) : 0;
        const engine::Vector3 near = c.from + ab * t;
        const float away = std::hypot(at.x - near.x, at.z - near.z);
        EXPECT_GE(away, c.awayAtLeast) << "the hero stood " << away << " m from the lane";
        engine::Destroy(trap.get());
        engine::Destroy(from.get());
        engine::Destroy(to.get());
        Step();
    }
}

// The hero with its tentacles, which eat whoever they are handed.
class SoldierOnTheWayTest : public LevelPilotTest {
protected:
    void BeforeHero() override {
        engine::PlayerPrefs::SetInt(Gorvane::Unit::MainHero::Tentacle::TentaclesManager::kTentaclesCountKey, 3);
    }
};

// A soldier stands off to one side of the way to the door, its bullets homing in from the moment it
// sees the hero: the bot walks up to it and has it eaten before it goes on, and one taken away on the
// way is forgotten.
TEST_F(SoldierOnTheWayTest, ASoldierBesideTheWayIsEatenBeforeTheHeroGoesOn) {
    struct Case {
        const char* what;
        bool destroyed;
    };
    const Case cases[] = {{"standing", false}, {"destroyed on the way", true}};
    const engine::Vector3 spawn = hero->transform().position();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero->transform().SetPosition(spawn);
        auto soldier = Spawn<Gorvane::Unit::Characters::Swat>("People/StaticSwat");
        ASSERT_TRUE(soldier);
        soldier->transform().SetPosition(spawn + engine::Vector3{-5, 0, 5});
        Step();
        pilot.Begin(manager);
        int frame = 0;
        for (; frame < 60 && !pilot.Soldier(); ++frame)
            Drive();
        ASSERT_EQ(pilot.Soldier(), soldier) << "the bot never set off for the soldier";
        if (c.destroyed) {
            engine::Destroy(&soldier->gameObject());
            Drive();
            EXPECT_FALSE(pilot.Soldier());
        } else {
            for (; frame < 900 && soldier->gameObject().activeSelf(); ++frame)
                Drive();
            EXPECT_FALSE(soldier->gameObject().activeSelf()) << "the soldier was never eaten";
        }
        for (frame = 0; frame < 900 && ToDoor() > 1.5f; ++frame)
            Drive();
        EXPECT_LE(ToDoor(), 1.5f) << "the hero never went on to the door";
        EXPECT_FALSE(pilot.Soldier());
    }
}

// A health pickup off to one side of the way to the door: a worn hero goes and takes it, a hero in
// good health walks on to the door and leaves it lying.
class HealthPickupTest : public LevelPilotTest {
protected:
    void SetUp() override {
        LevelPilotTest::SetUp();
        pickup = Spawn<Gorvane::HealthReciver>("Level/HealthPickup");
        ASSERT_TRUE(pickup);
        pickup->transform().SetPosition(hero->transform().position() + engine::Vector3{-6, 0, 4});
        health = hero->PlayerHealth();
        ASSERT_TRUE(health && health->GetStartHealth() > 0);
        // What a level's configuration sets: a pickup heals half a life.
        if (const auto economy = Gorvane::GameEconomy::Instance()) economy->HealthValueRecovery = 50;
        Step();
    }
    void Wear(float share) {
        const float full = health->GetStartHealth();
        hero->TakeDamage(full * (1 - share));
        ASSERT_NEAR(health->HealthValue() / full, share, 1e-3f);
    }
    float ToPickup() const {
        const engine::Vector3 d = pickup->transform().position() - hero->transform().position();
        return std::hypot(d.x, d.z);
    }

    engine::Ptr<Gorvane::HealthReciver> pickup;
    engine::Ptr<Gorvane::Unit::MainHero::PlayerHealth> health;
    engine::NavMeshPath probe;
};

TEST_F(HealthPickupTest, AWornHeroTakesThePickupAndAFitOneWalksOnToTheDoor) {
    struct Case {
        const char* what;
        float share;
        bool takes;
    };
    const Case cases[] = {
        {"full", 1.0f, false},
        {"just fit enough", LevelPilot::kHurtShare + 0.05f, false},
        {"worn", LevelPilot::kHurtShare - 0.05f, true},
        {"nearly dead", 0.05f, true},
    };
    const engine::Vector3 spawn = hero->transform().position();
    const engine::Vector3 lying = pickup->transform().position();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh pickup and a hero back at the start for every case.
        engine::Destroy(&pickup->gameObject());
        pickup = Spawn<Gorvane::HealthReciver>("Level/HealthPickup");
        ASSERT_TRUE(pickup);
        pickup->transform().SetPosition(lying);
        hero->transform().SetPosition(spawn);
        health->RecoveryHealth(100);
        Step();
        Wear(c.share);
        pilot.Begin(manager);
        const float before = health->HealthValue();
        int frame = 0;
        for (; frame < 600 && ToDoor() > 1.5f && !pickup->IsTaken(); ++frame)
            Drive();
        Drive();
        EXPECT_EQ(pickup->IsTaken(), c.takes) << "after " << frame << " frames the hero stood " << ToPickup()
                                              << " m from the pickup";
        if (c.takes) {
            EXPECT_GT(health->HealthValue(), before) << "the pickup did not heal";
            EXPECT_FALSE(pilot.Pickup()) << "the pilot still heads for a pickup it took";
        } else {
            EXPECT_LE(ToDoor(), 1.5f) << "a fit hero did not go on to the door";
        }
    }
}

// The pickup the hero walks to is taken away under it (another pickup, a level change): the pilot drops
// it and goes on to the door instead of walking to where it was.
TEST_F(HealthPickupTest, APickupDestroyedOnTheWayIsForgotten) {
    Wear(0.3f);
    pilot.Begin(manager);
    for (int frame = 0; frame < 40 && !pilot.Pickup(); ++frame)
        Drive();
    ASSERT_TRUE(pilot.Pickup()) << "the worn hero never set off for the pickup";
    const float before = ToPickup();
    for (int frame = 0; frame < 20; ++frame)
        Drive();
    ASSERT_LT(ToPickup(), before) << "the hero did not walk toward the pickup";
    const engine::Vector3 where = pickup->transform().position();
    engine::Destroy(&pickup->gameObject());
    Drive();
    EXPECT_FALSE(pilot.Pickup());
    for (int frame = 0; frame < 600 && ToDoor() > 1.5f; ++frame)
        Drive();
    EXPECT_LE(ToDoor(), 1.5f) << "the hero never went on to the door";
    const engine::Vector3 d = where - hero->transform().position();
    EXPECT_GT(std::hypot(d.x, d.z), 1.0f) << "the hero stands where the pickup was";
}

// A pickup already taken (switched off as it is) or lying out of reach of the walkable floor is not
// walked to.
TEST_F(HealthPickupTest, ATakenOrUnreachablePickupIsLeftAlone) {
    struct Case {
        const char* what;
        engine::Vector3 at;
        bool disable;
    };
    const Case cases[] = {
        {"taken", pickup->transform().position(), true},
        {"off the floor", {40, 0, 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pickup->transform().SetPosition(c.at);
        if (c.disable) pickup->gameObject().SetActive(false);
        health->RecoveryHealth(100);
        Wear(0.2f);
        pilot.Begin(manager);
        for (int frame = 0; frame < 120; ++frame)
            Drive();
        EXPECT_FALSE(pilot.Pickup());
        pickup->gameObject().SetActive(true);
    }
}

// A pickup behind walls the paths do not know of (a shut door is only a collider to them): the hero
// walks at it a while, gives it up for the level and goes on to the door instead of pushing forever.
// The way to the door runs into the pen too: sliding along its wall is no way round it.
TEST_F(HealthPickupTest, APickupTheHeroCannotGetCloserToIsGivenUp) {
    const engine::Vector3 at = pickup->transform().position();
    const struct {
        engine::Vector3 offset;
        engine::Vector3 size;
    } walls[] = {{{0, 1, 2}, {4.5f, 2, 0.5f}}, {{0, 1, -2}, {4.5f, 2, 0.5f}},
                 {{2, 1, 0}, {0.5f, 2, 4.5f}}, {{-2, 1, 0}, {0.5f, 2, 4.5f}}};
    for (const auto& w : walls) {
        auto wall = engine::GameObject::Create("Pen");
        wall->transform().SetPosition(at + w.offset);
        wall->AddComponent<engine::BoxCollider>()->SetSize(w.size);
    }
    Step();
    ASSERT_TRUE(engine::NavMesh::CalculatePath(hero->transform().position(), at, engine::NavMesh::kAllAreas,
                                               probe) &&
                probe.status == engine::NavMeshPathStatus::PathComplete)
        << "the pen must be unknown to the paths, as a shut door is";
    Wear(0.3f);
    pilot.Begin(manager);
    bool chosen = false;
    int frame = 0;
    for (; frame < 800 && ToDoor() > 1.5f; ++frame) {
        Drive();
        chosen = chosen || pilot.Pickup();
    }
    EXPECT_TRUE(chosen) << "the worn hero never set off for the pickup";
    EXPECT_FALSE(pickup->IsTaken());
    EXPECT_FALSE(pilot.Pickup()) << "still heading for the penned pickup";
    EXPECT_LE(ToDoor(), 1.5f) << "after " << frame << " frames the hero stood " << ToPickup()
                              << " m from the penned pickup";
}

}  // namespace
}  // namespace gorvane::autoplay::testing
