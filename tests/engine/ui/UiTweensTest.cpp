/*
 * Runs the UI tweens over simulated frames and reads the values they leave on images, texts,
 * groups and rectangles. Each test starts tweens, advances time with Step() and then compares the
 * component's own properties. Killing by transform is covered too.
 */
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class UiTweensTest : public testing::UiTest {};

TEST_F(UiTweensTest, FadesFillsAndMovesReadAfterTheirTime) {
    auto canvas = MakeCanvas("Canvas");
    auto go = MakeElement("Backdrop", Root(canvas), {0, 0}, {100, 100});
    auto img = go->AddComponent<Image>();
    img->SetColor(Color{0, 0, 0, 0});
    auto label = MakeElement("Skip", Root(canvas), {0, 0}, {100, 100})->AddComponent<Text>();
    label->SetText("LEVEL 12");
    auto group = canvas->gameObject().AddComponent<CanvasGroup>();

    TweenFade(*img, 0.85f, 1.0f);
    img->SetFillAmount(0);
    TweenFillAmount(*img, 0.5f, 0.5f);
    TweenFade(*label, 0, 0.25f);
    TweenFade(*group, 0.5f, 0.5f);
    TweenAnchorPos(*go->GetComponent<RectTransform>(), {0, 200}, 0.5f);
    // Enough frames for the longest tween, the one-second fade, so each value below is an end
    // value.
    Step(70);
    EXPECT_NEAR(img->color().a, 0.85f, 1e-4f);
    // Fading touches alpha alone: the colour channels, and the label's text, stay as they were.
    EXPECT_EQ(img->color().r, 0);
    EXPECT_NEAR(img->fillAmount(), 0.5f, 1e-4f);
    EXPECT_NEAR(label->alpha(), 0, 1e-4f);
    EXPECT_EQ(label->text(), "LEVEL 12");
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(go->GetComponent<RectTransform>()->anchoredPosition().y, 200, 1e-3f);
}

TEST_F(UiTweensTest, RectangleTweensStopWithTheirTransformsTweens) {
    auto canvas = MakeCanvas("Canvas");
    auto go = MakeElement("Panel", Root(canvas), {0, 0}, {100, 100});
    auto rt = go->GetComponent<RectTransform>();
    TweenAnchorPosX(*rt, 300, 1);
    Step(10);
    // The tween was started on the rectangle but is killed through the object's transform, so both
    // must count as the same target.
    Tweens::Kill(go->transform());
    const float x = rt->anchoredPosition().x;
    Step(60);
    EXPECT_EQ(rt->anchoredPosition().x, x);
    // Shows that the tween had moved the panel before the kill; otherwise the unchanged x would
    // prove nothing.
    EXPECT_GT(x, 0);
}

}  // namespace
}  // namespace engine
