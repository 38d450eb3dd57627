/*
 * Checks the pointer that leads the hero to an opened door, first as plain geometry and then as a
 * running HUD part. Place turns a camera, a hero position and a door position into a screen point,
 * an edge number and an outside flag, and GetIconRotation turns the edge number into an angle. The
 * remaining tests raise UIEventServices events, advance frames and read the pointer: an available
 * room starts the pointing, and a new fight, a door checker, a win or the loss of the door ends
 * it.
 */
#include "game/ui/hud/EnemyCompass.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "game/ui/UIEventServices.h"
#include "game/ui/hud/EnemyPointer.h"
#include "tests/game/ui/hud/HudFixture.h"

namespace hud_test {
namespace {

using Gorvane::UI::UIEventServices;
using Gorvane::UI::Compass::EnemyCompass;
using Gorvane::UI::Compass::EnemyPointer;

// A camera at the origin looking along +z, the hero 10 units in front of it.
class EnemyCompassTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        player = engine::GameObject::Create("Hero");
        player->transform().SetPosition(kHero);
        compass = Hud<EnemyCompass>("Compass");
        pointer = Hud<EnemyPointer>("Compass/Pointer");
        ASSERT_TRUE(compass && pointer);
        // The camera and hero are set by field name to the fixture's own objects, so the
        // coordinates are known and a test can move the hero freely.
        SetField(*compass, "_camera", camera);
        SetField(*compass, "_playerTransform", engine::Ptr<engine::Transform>(&player->transform()));
    }
    // Only a pointer to the transform is handed back. The door itself lives on in the scene after
    // the local handle is gone, until a test destroys it.
    engine::Ptr<engine::Transform> Door(const engine::Vector3& at) {
        auto door = engine::GameObject::Create("Door");
        door->transform().SetPosition(at);
        return engine::Ptr<engine::Transform>(&door->transform());
    }
    // Angles come back in the range 0 to 360, so a quarter turn clockwise reads as 270 and not as
    // -90.
    float Turn() const { return engine::EulerAngles(pointer->transform().rotation()).z; }

    static constexpr engine::Vector3 kHero{0, 0, 10};
    engine::Ptr<engine::Camera> camera;
    engine::Ptr<engine::GameObject> player;
    engine::Ptr<EnemyCompass> compass;
    engine::Ptr<EnemyPointer> pointer;
};

TEST_F(EnemyCompassTest, TheLineFromTheHeroLeavesTheViewThroughTheNearestEdge) {
    struct Row {
        const char* where;
        engine::Vector3 door;
        bool outside;
        // The rows use 0 for left, 1 for right, 2 for bottom and 3 for top. A door in view also
        // reports 0, which is why the first row expects the same 90 degrees as "left"; outside has
        // to be checked before plane means anything.
        int plane;
        float turn;  // degrees about the screen's z axis, 0..360
    };
    // In the last row the line rises 5 units over 60 across, so it reaches the right edge long
    // before the top one and plane must be 1, not 3.
    const Row rows[] = {
        {"in view", {1, 1, 30}, false, 0, 90},
        {"right", {60, 0, 10}, true, 1, 270},
        {"left", {-60, 0, 10}, true, 0, 90},
        {"bottom", {0, -60, 10}, true, 2, 180},
        {"top", {0, 60, 10}, true, 3, 0},
        {"right and up, right first", {60, 5, 10}, true, 1, 270},
    };
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.where);
        const EnemyCompass::Placement p = EnemyCompass::Place(*camera, kHero, row.door);
        EXPECT_EQ(p.outside, row.outside);
        EXPECT_EQ(p.plane, row.plane);
        EXPECT_NEAR(engine::EulerAngles(EnemyCompass::GetIconRotation(p.plane)).z, row.turn, 1e-3f);
        // Only a door in view is placed at its own projection. For the others the point lies on
        // the screen edge, which the checks after the loop cover.
        if (!row.outside) {
            const engine::Vector3 door = camera->WorldToScreenPoint(row.door);
            EXPECT_NEAR(p.screenPoint.x, door.x, 1e-2f);
            EXPECT_NEAR(p.screenPoint.y, door.y, 1e-2f);
        }
    }
    // On the edge it leaves by.
    EXPECT_NEAR(EnemyCompass::Place(*camera, kHero, {60, 0, 10}).screenPoint.x, width, 0.5f);
    // Screen y grows upwards, so a door above the hero leaves at y equal to the height, not at 0.
    EXPECT_NEAR(EnemyCompass::Place(*camera, kHero, {0, 60, 10}).screenPoint.y, height, 0.5f);
    EXPECT_NEAR(EnemyCompass::Place(*camera, kHero, {-60, 0, 10}).screenPoint.x, 0, 0.5f);
    // A door on the hero itself: nothing to point to, and no NaN.
    const EnemyCompass::Placement here = EnemyCompass::Place(*camera, kHero, kHero);
    // With both points equal the line has no direction, so this input must be handled apart from
    // the edge search.
    EXPECT_FALSE(here.outside);
    EXPECT_TRUE(std::isfinite(here.screenPoint.x));
    // An edge number outside 0 to 3 gives no rotation at all.
    EXPECT_EQ(engine::EulerAngles(EnemyCompass::GetIconRotation(7)), engine::Vector3(0));
}

TEST_F(EnemyCompassTest, ThePointerFollowsTheLastOpenedDoorUntilTheNextFightOrADoorChecker) {
    const auto image = Hud<engine::Image>("Compass/Pointer/Arrow");
    EXPECT_FALSE(image->enabled());
    // The two doors lie on opposite sides, so the turn tells them apart: 270 is the second door,
    // while the first would give 90.
    UIEventServices::CallOnAvailableRoom(Door({-60, 0, 10}));
    UIEventServices::CallOnAvailableRoom(Door({60, 0, 10}));  // a zone with two doors: the last one counts
    Step();
    EXPECT_TRUE(pointer->IsShown());
    EXPECT_NEAR(Turn(), 270, 1e-3f);
    Wait(0.3f);
    EXPECT_TRUE(image->enabled());
    EXPECT_FLOAT_EQ(image->transform().localScale().x, 1) << "grown in within a quarter second";

    // The hero walks towards it until the door is in view.
    player->transform().SetPosition({50, 0, 30});
    // No new event is raised here. The placement is worked out again each frame, so moving the
    // hero is enough to hide the pointer and moving back is enough to show it.
    Step();
    EXPECT_FALSE(pointer->IsShown());
    player->transform().SetPosition(kHero);
    Step();
    EXPECT_TRUE(pointer->IsShown());

    struct Row {
        const char* what;
        // The lambdas below capture nothing, so they convert to plain function pointers.
        void (*raise)();
    };
    for (const Row& row : {Row{"next fight", [] { UIEventServices::CallOnPlayerInRoom(); }},
                           Row{"door checker", [] { UIEventServices::CallOnHideCompas(); }},
                           Row{"won", [] { UIEventServices::CallOnLevelWin({}); }}}) {
        SCOPED_TRACE(row.what);
        // Each pass has to launch the compass again, because the event of the pass before ended
        // it.
        UIEventServices::CallOnAvailableRoom(Door({60, 0, 10}));
        Step();
        EXPECT_TRUE(pointer->IsShown());
        row.raise();
        // The compass stops within the event call itself, before another frame runs. The picture
        // needs the following wait to shrink away.
        EXPECT_FALSE(compass->IsLaunched());
        Wait(0.5f);
        EXPECT_FALSE(pointer->IsShown());
        EXPECT_FALSE(image->enabled()) << "shrunk out";
    }
}

TEST_F(EnemyCompassTest, ADoorThatGoesWithItsLevelStopsThePointing) {
    auto door = Door({60, 0, 10});
    UIEventServices::CallOnAvailableRoom(door);
    Step();
    EXPECT_TRUE(pointer->IsShown());
    // Destroyed at once and without any event, so the compass has to notice by itself on the next
    // frame that its target is gone.
    engine::DestroyImmediate(&door->gameObject());
    Step();
    EXPECT_FALSE(compass->IsLaunched());
    EXPECT_FALSE(pointer->IsShown());
}

}  // namespace
}  // namespace hud_test
