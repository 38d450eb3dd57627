/*
 * Drives the target banner through one whole showing and samples it along the way: the container
 * slides in from the left, rests, leaves to the right, and then the object turns itself off. The
 * waits add up on one clock, so changing one of them shifts every later check.
 */
#include "framework/screens/TargetMessage.h"

#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/framework/screens/ScreensFixture.h"

namespace screens_test {
namespace {

using HyperFramework::UIScreens::TargetMessage;

TEST_F(ScreensTest, TargetMessageStaysTwoSecondsThenLeavesToTheRight) {
    auto message = Spawn<TargetMessage>("Screens/TargetMessage");
    ASSERT_TRUE(message);
    message->DeactivateGO(true);
    EXPECT_FALSE(message->gameObject().activeSelf());
    auto band = Part<engine::Image>(*message, "Band");
    auto container = Part<engine::RectTransform>(*message, "Container");
    const float w = container->rect().width;
    ASSERT_GT(w, 0.0f);

    message->ShowMessage("EAT 10 PEOPLE");
    EXPECT_TRUE(message->gameObject().activeSelf());
    EXPECT_EQ(Part<engine::Text>(*message, "Container/Text")->text(), "EAT 10 PEOPLE");
    EXPECT_FLOAT_EQ(container->offsetMin().x, -w);
    Wait(0.6f);
    EXPECT_NEAR(band->alpha(), 0.9f, 1e-4);
    EXPECT_NEAR(container->offsetMin().x, 0.0f, 1e-3);
    EXPECT_NEAR(container->offsetMax().x, 0.0f, 1e-3);
    Wait(1.35f);
    EXPECT_NEAR(container->offsetMin().x, 0.0f, 1e-3);  // still on screen just before 2 s
    // This brings the clock to 2.3 s. The container is its own width plus the screen's beyond its
    // resting place, yet the object stays active for the moment.
    Wait(0.35f);
    EXPECT_NEAR(container->offsetMin().x, w + static_cast<float>(engine::Screen::width()), 1e-2);
    EXPECT_TRUE(message->gameObject().activeSelf());
    Wait(0.25f);
    EXPECT_FALSE(message->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(band->alpha(), 0.0f);
}

}  // namespace
}  // namespace screens_test
