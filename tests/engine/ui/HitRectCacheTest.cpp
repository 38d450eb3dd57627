// The hit test keeps each graphic's screen rectangle until the graphic's placement changes: every
// change that moves a rectangle must reach it, and nothing else makes it again.
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class HitRectCacheTest : public testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
        panel = MakeElement("Panel", Root(canvas), {0, 0}, {400, 400});
        button = MakeElement("Button", panel, {100, 0}, {100, 100});
        image = button->AddComponent<Image>();
        Step();
    }
    bool HitAt(Vector2 offset) { return ui().Raycast(Center() + offset) == image.get(); }

    Ptr<Canvas> canvas;
    Ptr<GameObject> panel, button;
    Ptr<Image> image;
};

TEST_F(HitRectCacheTest, EveryKindOfMoveReachesTheRectangle) {
    EXPECT_TRUE(HitAt({100, 0}));
    EXPECT_FALSE(HitAt({-100, 0}));
    // The parent moves: the child's rectangle with it.
    panel->transform().SetLocalPosition(panel->transform().localPosition() + Vector3{-200, 0, 0});
    EXPECT_TRUE(HitAt({-100, 0}));
    EXPECT_FALSE(HitAt({100, 0}));
    // The graphic's own rectangle grows.
    button->GetComponent<RectTransform>()->SetSizeDelta({300, 100});
    EXPECT_TRUE(HitAt({20, 0}));
    // A new parent.
    auto other = MakeElement("Other", Root(canvas), {0, 500}, {10, 10});
    button->transform().SetParent(Ptr<Transform>(&other->transform()), false);
    button->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    EXPECT_TRUE(HitAt({0, 500}));
    EXPECT_FALSE(HitAt({20, 0}));
    // The parent's rectangle stretches one anchored to it.
    auto rt = button->GetComponent<RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    other->GetComponent<RectTransform>()->SetSizeDelta({600, 10});
    EXPECT_TRUE(HitAt({290, 500}));
    // A tween moves it, as the game's panels slide.
    other->transform().SetLocalPosition(other->transform().localPosition() + Vector3{0, -500, 0});
    EXPECT_TRUE(HitAt({290, 0}));
}

TEST_F(HitRectCacheTest, TheScreenTurningRefitsTheCanvasAndMovesItsElements) {
    EXPECT_TRUE(HitAt({100, 0}));
    EXPECT_FALSE(canvas->NeedsFit());
    Screen::SetResolution(1920, 1080);
    EXPECT_TRUE(canvas->NeedsFit());
    Step();
    EXPECT_FALSE(canvas->NeedsFit());
    EXPECT_EQ(ui().Raycast(Vector2{960 + 100, 540}), image.get());
    // Nothing changed: nothing to fit again, and the same answer.
    Step();
    EXPECT_FALSE(canvas->NeedsFit());
    EXPECT_EQ(ui().Raycast(Vector2{960 + 100, 540}), image.get());
    // Moved by hand, the canvas goes back over the screen at the next frame.
    canvas->transform().SetLocalPosition({0, 0, 0});
    EXPECT_TRUE(canvas->NeedsFit());
    Step();
    EXPECT_EQ(ui().Raycast(Vector2{960 + 100, 540}), image.get());
    Screen::SetResolution(1080, 1920);
}

// A rectangle scaled to nothing, seen edge-on or turned inside out covers no point of the screen (it
// used to take every tap along its axis); a turned one is hit where it is, not in its bounding box.
TEST_F(HitRectCacheTest, OnlyWhatCoversThePointIsHit) {
    button->transform().SetLocalScale({0, 0, 0});
    EXPECT_FALSE(HitAt({100, 0}));
    EXPECT_FALSE(HitAt({-300, 0}));
    button->transform().SetLocalScale({1, 1, 1});
    button->transform().SetLocalEulerAngles({0, 90, 0});
    EXPECT_FALSE(HitAt({100, 0}));
    EXPECT_FALSE(HitAt({100, 40}));
    button->transform().SetLocalEulerAngles({0, 0, 45});
    EXPECT_TRUE(HitAt({100, 0}));
    EXPECT_TRUE(HitAt({100, 65}));   // inside the turned square, outside the upright one
    EXPECT_FALSE(HitAt({145, 45}));  // a corner of the bounding box only
    button->transform().SetLocalEulerAngles({0, 0, 0});
    button->GetComponent<RectTransform>()->SetSizeDelta({-10, 100});
    EXPECT_FALSE(HitAt({100, 0}));
}

// Elements that come and go keep the others' places in the hit test right.
TEST_F(HitRectCacheTest, GraphicsThatComeAndGoLeaveTheOthersHittable) {
    std::vector<Ptr<Image>> images;
    for (int i = 0; i < 6; ++i) {
        auto go = MakeElement("Cell", Root(canvas), {-500.0f + 60 * static_cast<float>(i), -800}, {50, 50});
        images.push_back(go->AddComponent<Image>());
    }
    auto hit = [&](int i) { return ui().Raycast(Center() + Vector2{-500.0f + 60 * static_cast<float>(i), -800}); };
    images[0]->gameObject().SetActive(false);
    images[5]->SetEnabled(false);
    DestroyImmediate(&images[2]->gameObject());
    EXPECT_EQ(hit(0), nullptr);
    EXPECT_EQ(hit(1), images[1].get());
    EXPECT_EQ(hit(2), nullptr);
    EXPECT_EQ(hit(3), images[3].get());
    EXPECT_EQ(hit(4), images[4].get());
    EXPECT_EQ(hit(5), nullptr);
    images[0]->gameObject().SetActive(true);
    images[5]->SetEnabled(true);
    EXPECT_EQ(hit(0), images[0].get());
    EXPECT_EQ(hit(5), images[5].get());
    EXPECT_TRUE(HitAt({100, 0}));
}

}  // namespace
}  // namespace engine
