/*
 * Drives a floating joystick with made-up touches and checks what it reads. The fixture builds a
 * touch area the size of the screen, with a background and a handle nested inside it, and runs one
 * frame before each test. A press sets the origin, later moves are read as an offset from it
 * divided by the radius, and a release or a disable brings the reading back to zero.
 */
#include <cmath>

#include "engine/ui/FloatingJoystick.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class JoystickTest : public testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto canvas = MakeCanvas("HUD");
        auto area = MakeElement("Joystick", Root(canvas), {0, 0}, {1080, 1920});
        // The image is what the hit test finds, so a fully clear colour keeps the area touchable
        // without showing it.
        area->AddComponent<Image>()->SetColor(Color::Clear());
        auto bg = MakeElement("Background", area, {0, 0}, {200, 200});
        auto handle = MakeElement("Handle", bg, {0, 0}, {80, 80});
        // The object is inactive while the stick is added, so the stick has its background and
        // handle before it first becomes active.
        area->SetActive(false);
        stick = area->AddComponent<FloatingJoystick>();
        stick->SetBackground(bg->GetComponent<RectTransform>());
        stick->SetHandle(handle->GetComponent<RectTransform>());
        area->SetActive(true);
        Step();
    }
    Ptr<FloatingJoystick> stick;
};

TEST_F(JoystickTest, HiddenUntilTouchedThenAppearsUnderTheFinger) {
    EXPECT_FALSE(stick->isShown());
    ui().PointerDown(0, {300, 400});
    EXPECT_TRUE(stick->isShown());
    EXPECT_EQ(stick->background()->transform().position(), Vector3(300, 400, 0));
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
}

struct DragCase {
    Vector2 offset;
    Vector2 expected;
};

TEST_F(JoystickTest, DirectionIsOffsetOverRadiusClampedToTheCircle) {
    // Half the 200 wide background, and the divisor for the expected values below.
    EXPECT_FLOAT_EQ(stick->radius(), 100);
    const DragCase cases[] = {
        {{50, 0}, {0.5f, 0}},
        {{0, -25}, {0, -0.25f}},
        {{0, 300}, {0, 1}},
        {{300, 300}, {std::sqrt(0.5f), std::sqrt(0.5f)}},
    };
    // An offset of (300, 300) is about 424 long, beyond the radius, so it is cut to length 1 and
    // keeps its direction: about 0.707 on each axis, with the handle at x = 70.7.
    for (const DragCase& c : cases) {
        const Vector2 start{500, 500};
        ui().PointerDown(0, start);
        ui().PointerMove(0, start + c.offset);
        EXPECT_NEAR(stick->Horizontal(), c.expected.x, 1e-4f) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(stick->Vertical(), c.expected.y, 1e-4f) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(stick->handle()->anchoredPosition().x, c.expected.x * 100, 1e-2f);
        ui().PointerUp(0, start + c.offset);
        EXPECT_EQ(stick->Direction(), Vector2(0, 0));
        EXPECT_FALSE(stick->isShown());
    }
}

TEST_F(JoystickTest, SmallMovesReadBeforeTheDragThreshold) {
    ui().PointerDown(0, {500, 500});
    ui().PointerMove(0, {504, 500});
    // 4 / 100 gives 0.04, though so short a move does not yet count as a drag.
    EXPECT_NEAR(stick->Horizontal(), 0.04f, 1e-4f);
}

TEST_F(JoystickTest, DeadZoneReadsZero) {
    stick->SetDeadZone(0.1f);
    ui().PointerDown(0, {500, 500});
    ui().PointerMove(0, {505, 500});
    // 5 / 100 is 0.05, under the dead zone of 0.1.
    EXPECT_EQ(stick->Horizontal(), 0);
}

TEST_F(JoystickTest, DisablingReleasesAsIfTheFingerLifted) {
    ui().PointerDown(0, {500, 500});
    ui().PointerMove(0, {560, 500});
    stick->SetEnabled(false);
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
    EXPECT_FALSE(stick->isHeld());
    // A disabled stick hears nothing more.
    ui().PointerMove(0, {600, 500});
    EXPECT_EQ(stick->Horizontal(), 0);
    stick->SetEnabled(true);
    // The old finger lifts before a new press, which must then read from its own start: -50 / 100.
    ui().PointerUp(0, {600, 500});
    ui().PointerDown(0, {500, 500});
    ui().PointerMove(0, {450, 500});
    EXPECT_NEAR(stick->Horizontal(), -0.5f, 1e-4f);
}

TEST_F(JoystickTest, HiddenObjectTakesNoTouches) {
    stick->gameObject().SetActive(false);
    ui().PointerDown(0, {500, 500});
    ui().PointerMove(0, {560, 500});
    EXPECT_EQ(stick->Horizontal(), 0);
}

}  // namespace
}  // namespace engine
