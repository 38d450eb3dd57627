// The level bot at the stick of a small level: the hero, a walkable floor, one room whose door lies
// ahead, and the stick on a screen-sized canvas as the HUD has it, so the bot's thumb moves the hero
// through the same touches a player's does.
#include <algorithm>
#include <cmath>

#include "app/autoplay/Finger.h"
#include "app/autoplay/LevelPilot.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/level/LevelZone.h"
#include "game/level/LevelZoneDoor.h"
#include "game/level/hazards/MovingCylinder.h"
#include "tests/game/hero/HeroFixture.h"

namespace gorvane::autoplay::testing {
namespace {

class LevelPilotTest : public hero_test::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        engine::Screen::SetResolution(1080, 1920);
        auto ground = engine::GameObject::Create("Ground");
        ground->SetLayer(6);
        ground->transform().SetPosition({0, -0.5f, 10});
        ground->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 40});
        ground->AddComponent<engine::NavMeshSource>();

        auto canvas = engine::GameObject::Create("Hud");
        canvas->AddComponent<engine::Canvas>();
        area = Element("Joystick", canvas, {1080, 1920});
        area->AddComponent<engine::Image>()->SetColor(engine::Color::Clear());
        const auto background = Element("Background", area, {260, 260});
        const auto handle = Element("Handle", background, {110, 110});
        area->SetActive(false);
        const auto stick = area->AddComponent<engine::FloatingJoystick>();
        stick->SetBackground(background->GetComponent<engine::RectTransform>());
        stick->SetHandle(handle->GetComponent<engine::RectTransform>());
        area->SetActive(true);
        joystick = stick;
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

    static engine::Ptr<engine::GameObject> Element(const char* name, const engine::Ptr<engine::GameObject>& parent,
                                                   const engine::Vector2& size) {
        auto go = engine::GameObject::Create(name);
        go->transform().SetParent(engine::Ptr<engine::Transform>(&parent->transform()), false);
        go->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
        return go;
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

}  // namespace
}  // namespace gorvane::autoplay::testing
