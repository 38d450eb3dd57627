/*
 * Exercises small scene components one at a time: turning towards a target, turning by drag,
 * effects on contact, clip events passed on to listeners, and sprites painted into one texture.
 * The tests build their objects in code, set private fields by name through SetField, then step
 * time, physics or the pointer and read the result from transforms, textures and the log. SetUp
 * registers the render and common types before a test adds its first component.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvents.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "foundation/observer/ERespond.h"
#include "game/common/AnimClipEventDispatcher.h"
#include "game/common/CommonTypes.h"
#include "game/common/HitCollision.h"
#include "game/common/LookToTarget.h"
#include "game/common/PlayerRotater.h"
#include "game/common/SpriteMerger.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/SetField.h"

namespace {

using engine::GameObject;
using engine::Ptr;
using engine::Vector3;

class CommonComponentsTest : public engine::testing::PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        engine::RegisterRenderTypes();
        Gorvane::RegisterCommonTypes();
    }
};

// The yaw reads back in the range 0 to 360, so a turn of -20 degrees shows as 340. Checks around
// zero compare rotations with Angle instead, where 359.99 and 0 lie close together.
float Yaw(const GameObject& go) {
    return go.transform().eulerAngles().y;
}

TEST_F(CommonComponentsTest, LookToTargetTurnsOnceThenKeepsOnlyItsYaw) {
    auto model = GameObject::Create("model");
    auto look = model->AddComponent<LookToTarget>();
    auto target = GameObject::Create("target");
    target->transform().SetPosition({5, 0, 0});
    look->SetTaeget(Ptr<engine::Transform>(&target->transform()));
    Step(10, 0.02f);  // 0.2 s of the 0.35 s turn
    EXPECT_FALSE(look->IsLooking());
    EXPECT_GT(Yaw(*model), 10.0f);
    EXPECT_LT(Yaw(*model), 80.0f);
    Step(10, 0.02f);
    EXPECT_TRUE(look->IsLooking());
    EXPECT_NEAR(Yaw(*model), 90.0f, 0.01f);
    // A moving target is not followed; a tilt is levelled while looking.
    target->transform().SetPosition({0, 0, 5});
    model->transform().SetEulerAngles({20, 90, 10});
    Step();
    // The target now lies at a bearing of 0 degrees, so following it would have pulled the yaw
    // away from 90.
    EXPECT_NEAR(Yaw(*model), 90.0f, 0.01f);
    EXPECT_NEAR(model->transform().eulerAngles().x, 0.0f, 0.01f);
    EXPECT_NEAR(model->transform().eulerAngles().z, 0.0f, 0.01f);

    look->StopLook();
    EXPECT_FALSE(look->IsLooking());
    Step(20, 0.02f);
    EXPECT_NEAR(engine::Angle(model->transform().localRotation(), engine::kIdentity), 0.0f, 0.05f);
}

TEST_F(CommonComponentsTest, StopLookDuringTheTurnNeverSetsTheLookAfterwards) {
    auto model = GameObject::Create("model");
    auto look = model->AddComponent<LookToTarget>();
    auto target = GameObject::Create("target");
    target->transform().SetPosition({0, 0, -5});
    look->SetTaeget(Ptr<engine::Transform>(&target->transform()));
    Step(5, 0.02f);
    // The stop comes 0.1 s into the 0.35 s turn. The end of the turn would mark the component as
    // looking, so the turn must be cancelled too; the 0.6 s that follow give a surviving turn
    // ample time to show itself.
    look->StopLook();
    Step(30, 0.02f);
    EXPECT_FALSE(look->IsLooking());
    EXPECT_NEAR(engine::Angle(model->transform().localRotation(), engine::kIdentity), 0.0f, 0.05f);
    look->SetTaeget(nullptr);  // nothing to look at: a warning, no turn
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 1);
    EXPECT_FALSE(look->IsLooking());
}

// The lobby's hero preview under a camera, pressed in the middle of a 1000 x 2000 screen.
class PlayerRotaterTest : public CommonComponentsTest {
protected:
    void SetUp() override {
        CommonComponentsTest::SetUp();
        engine::Screen::SetResolution(1000, 2000);
        auto cam = GameObject::Create("camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        model = Box("model", {0, 0, 5}, {1, 1, 1});
        rotater = model->AddComponent<PlayerRotater>();
    }
    void TearDown() override {
        // The resolution is shared by the whole process, so the old size goes back; otherwise
        // later tests would run at 1000 x 2000.
        engine::Screen::SetResolution(_width, _height);
        CommonComponentsTest::TearDown();
    }
    void Pointer(float x, bool down) {
        engine::PointerEvents::Get().SetPointer(engine::Vector2{x, 1000}, down);
        Step();
    }

    Ptr<GameObject> model;
    Ptr<PlayerRotater> rotater;

private:
    // Member initialisers run before SetUp, so these hold the size from before the test changes
    // it.
    int _width = engine::Screen::width(), _height = engine::Screen::height();
};

TEST_F(PlayerRotaterTest, TurnsByTheDragFromThePressNotByThePointersPlace) {
    Pointer(500, true);
    Pointer(500, true);  // held still: no snap to -250 degrees
    EXPECT_NEAR(engine::Angle(model->transform().rotation(), engine::kIdentity), 0.0f, 0.01f);
    // 40 pixels to the right turn the model by -20 degrees, half a degree a pixel against the
    // drag, which reads back as a yaw of 340.
    Pointer(540, true);
    EXPECT_NEAR(Yaw(*model), 360.0f - 20.0f, 0.01f);
    Pointer(540, false);
    Step(30, 0.02f);  // half of the 1 s return
    const float halfway = Yaw(*model);
    EXPECT_GT(halfway, 340.5f);
    // Pressed mid-return: the turn stops and the next drag goes on from there.
    Pointer(300, true);
    // 20 pixels to the left add 10 degrees to the yaw held at the press. From 345 that gives 355,
    // from 355 it gives 365, which wraps to 5; the expected value below allows for both.
    Pointer(280, true);
    EXPECT_NEAR(Yaw(*model), halfway + 10.0f - (halfway + 10.0f >= 360.0f ? 360.0f : 0.0f), 0.05f);
    Pointer(280, false);
    Step(60, 0.02f);
    EXPECT_NEAR(engine::Angle(model->transform().rotation(), engine::kIdentity), 0.0f, 0.05f);
}

TEST_F(PlayerRotaterTest, IgnoredPreviewDoesNotTurn) {
    ASSERT_TRUE(engine::testing::SetField(*rotater, "_ignore", true));
    Pointer(500, true);
    Pointer(700, true);
    Pointer(700, false);
    EXPECT_NEAR(engine::Angle(model->transform().rotation(), engine::kIdentity), 0.0f, 0.01f);
}

TEST_F(CommonComponentsTest, HitCollisionPlaysOnFloorAndObstaclesOnly) {
    auto hitter = Box("hitter", {0, 0, 0}, {1, 1, 1}, 0, true);
    hitter->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto fx = GameObject::Create("fx")->AddComponent<engine::ParticleSystem>();
    auto hit = hitter->AddComponent<HitCollision>();
    ASSERT_TRUE(engine::testing::SetField(*hit, "_fx", Ptr<engine::ParticleSystem>(fx)));
    // The effect is stopped first, so that it can only be found playing because a hit started it.
    fx->Stop();
    // Layer 10 is neither floor nor obstacle: the box touches the hitter and must still set
    // nothing off.
    Box("wall", {0, 0, 0.5f}, {1, 1, 1}, 10);
    Fixed(2);
    EXPECT_FALSE(fx->isPlaying());
    Box("floor", {0, -0.5f, 0}, {4, 0.2f, 4}, HitCollision::kFloorLayer);
    Fixed(2);
    EXPECT_TRUE(fx->isPlaying());
    fx->Stop();
    Box("rock", {0.5f, 0, 0}, {1, 1, 1}, HitCollision::kObstacleLayer);
    Fixed(2);
    EXPECT_TRUE(fx->isPlaying());
}

TEST_F(CommonComponentsTest, ClipEventsReachTheObservers) {
    auto go = GameObject::Create("body");
    auto dispatcher = go->AddComponent<AnimClipEventDispatcher>();
    std::vector<std::string> heard;
    dispatcher->AddEventListener(Tolvic::Observer::ChangedEventHandler(
        [&heard](engine::Ptr<EComponent>, const Tolvic::Observer::ERespond& e) {
            // The start and end branches record whether a payload came along, so such an event
            // carrying data would break the comparison below.
            if (e.Is(DispatchedType::PostData))
                heard.push_back("post " + std::to_string(*e.DataAs<int>()));
            else if (e.Is(DispatchedType::Process_Start))
                heard.push_back(e.Data().has_value() ? "start with data" : "start");
            else if (e.Is(DispatchedType::Process_End_Finish))
                heard.push_back(e.Data().has_value() ? "end with data" : "end");
        }));
    // Stands in for a clip reaching an event: the function name selects the handler and the int is
    // passed on, 7 arriving as "post 7".
    auto send = [&](const char* name, int i = 0) {
        engine::AnimationEvent e;
        e.functionName = name;
        e.intParameter = i;
        return engine::AnimationEvents::Send(*go, e);
    };
    EXPECT_TRUE(send("OnClipStart"));
    EXPECT_TRUE(send("OnEventIntType", 7));
    EXPECT_TRUE(send("OnClipEnd"));
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "post 7", "end"}));
    EXPECT_TRUE(_log.Contains("============ OnClipStart "));
    EXPECT_TRUE(_log.Contains("============ OnClipEnd "));
}

TEST_F(CommonComponentsTest, SpriteMergerLaysSpritesOverEachOtherAndKeepsThem) {
    auto red = engine::Texture2D::Create(2, 2);
    red->SetPixels(std::vector<engine::Color>(4, engine::Color::Red()));
    auto blue = engine::Texture2D::Create(3, 1);
    // One row of three pixels with a hole in the middle: laid over the 2 x 2 red sprite it covers
    // (0, 0), lets red show through at (1, 0) and does not reach row 1.
    blue->SetPixels({engine::Color::Blue(), engine::Color::Clear(), engine::Color::Blue()});
    auto canvas = GameObject::Create("canvas");
    auto first = GameObject::Create("a")->AddComponent<engine::Image>();
    first->SetSprite(engine::Sprite::Create(red, engine::Rect(0, 0, 2, 2)));
    auto second = GameObject::Create("b")->AddComponent<engine::Image>();
    second->SetSprite(engine::Sprite::Create(blue, engine::Rect(0, 0, 3, 1)));
    // An image without a sprite is still put in the list; it is skipped, which is why two sprites
    // are collected from three images.
    auto empty = GameObject::Create("c")->AddComponent<engine::Image>();
    auto result = GameObject::Create("result")->AddComponent<engine::Image>();
    auto merger = canvas->AddComponent<SpriteMerger>();
    const std::vector<Ptr<engine::Image>> images{first, second, empty};
    ASSERT_TRUE(engine::testing::SetField(*merger, "images", images));
    ASSERT_TRUE(engine::testing::SetField(*merger, "finalImage", result));

    merger->Merge();
    ASSERT_TRUE(result->sprite());
    EXPECT_EQ(result->sprite()->name(), "FinalSprite");
    EXPECT_EQ(result->sprite()->pivot(), engine::Vector2(0.5f, 0.5f));
    const engine::Texture2D& merged = *result->sprite()->texture();
    EXPECT_EQ(merged.width(), 100);
    EXPECT_EQ(merged.GetPixel(0, 0), engine::Color::Blue());
    EXPECT_EQ(merged.GetPixel(1, 0), engine::Color::Red());  // the blue sprite's clear pixel
    EXPECT_EQ(merged.GetPixel(1, 1), engine::Color::Red());
    // No sprite reaches this pixel, so it shows the transparent white that lies under the sprites.
    EXPECT_EQ(merged.GetPixel(50, 50), (engine::Color{1, 1, 1, 0}));
    EXPECT_EQ(merger->Sprites().size(), 2u);
    merger->Merge();  // the list keeps what it had
    EXPECT_EQ(merger->Sprites().size(), 4u);
}

TEST_F(CommonComponentsTest, SpriteMergerMapPaintsEachPlaneFromTheCorner) {
    auto merger = GameObject::Create("map")->AddComponent<SpriteMerger>();
    auto result = GameObject::Create("result")->AddComponent<engine::Image>();
    auto room = GameObject::Create("room");
    room->transform().SetPosition({2.2f, 0, 1});
    room->transform().SetLocalScale({3, 1, 2});
    auto far = GameObject::Create("far");
    // 1e30 is far outside the range of an int, so the plane's area has to be limited to the map
    // before it becomes pixel indexes. The null in the list below must be passed over as well.
    far->transform().SetPosition({1e30f, 0, 1e30f});
    const std::vector<Ptr<GameObject>> planes{room, nullptr, far};
    ASSERT_TRUE(engine::testing::SetField(*merger, "plane", planes));
    ASSERT_TRUE(engine::testing::SetField(*merger, "finalImage", result));
    merger->CreateMap();
    ASSERT_TRUE(result->sprite());
    EXPECT_EQ(result->sprite()->pivot(), engine::Vector2(0, 0));
    const engine::Texture2D& map = *result->sprite()->texture();
    EXPECT_EQ(map.width(), 200);
    EXPECT_EQ(map.GetPixel(199, 199), engine::Color::White());  // the far plane covers the map
}

}  // namespace
