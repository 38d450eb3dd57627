// The level bot at the stick of a small level: the hero, a walkable floor, one room whose door lies
// ahead, and the stick on a screen-sized canvas as the HUD has it, so the bot's thumb moves the hero
// through the same touches a player's does.
#include <algorithm>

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

}  // namespace
}  // namespace gorvane::autoplay::testing
