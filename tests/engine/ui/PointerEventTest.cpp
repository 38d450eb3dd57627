/*
 * Sends presses, moves and releases through the UI system and checks which object hears them. The
 * fixture puts one 200 by 100 button at the screen centre, with a listener that counts clicks.
 * Tests then change what lies over the button, whether it may respond, or how the pointer travels,
 * and compare the count or the raycast result. A click needs the press and the release on the same
 * button with no drag begun in between.
 */
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class PointerEventTest : public testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
        auto go = MakeElement("Play", Root(canvas), {0, 0}, {200, 100});
        go->AddComponent<Image>();
        button = go->AddComponent<Button>();
        // The listener counts into the fixture, which is built anew for each test, so the count
        // starts at zero.
        button->onClick().AddListener([this] { ++clicks; });
    }
    Ptr<Canvas> canvas;
    Ptr<Button> button;
    int clicks = 0;
};

TEST_F(PointerEventTest, TapOnButtonClicksAndTapBesideItDoesNot) {
    // The button reaches 100 to each side and 50 up and down from the centre, so (90, 40) is just
    // inside and (120, 0) is outside.
    ui().Tap(Center() + Vector2{90, 40});
    EXPECT_EQ(clicks, 1);
    ui().Tap(Center() + Vector2{120, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventTest, ReleaseAwayFromThePressedButtonCancelsTheClick) {
    ui().PointerDown(0, Center());
    EXPECT_TRUE(button->isPressed());
    // 300 from the centre is well past the button's edge at 50; the press ends but no click
    // follows.
    ui().PointerUp(0, Center() + Vector2{0, 300});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPressed());
}

TEST_F(PointerEventTest, NotInteractableButtonsAndGroupsIgnoreTaps) {
    button->SetInteractable(false);
    ui().Tap(Center());
    button->SetInteractable(true);
    // The group sits on the canvas, above the button, so its setting has to reach down to
    // descendants. The button is made interactable again first, so that only the group can stop
    // the second tap.
    auto group = canvas->gameObject().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    ui().Tap(Center());
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    ui().Tap(Center());
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventTest, HigherSortingCanvasAndLaterSiblingAreHitFirst) {
    auto overlay = MakeCanvas("Overlay", 5);
    auto cover = MakeElement("Cover", Root(overlay), {0, 0}, {1080, 1920});
    // The cover has no click handler, yet it still swallows the tap: the topmost graphic takes it,
    // and nothing is passed on to what lies beneath.
    auto coverImage = cover->AddComponent<Image>();
    ui().Tap(Center());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ui().Raycast(Center()), coverImage.get());

    coverImage->SetRaycastTarget(false);
    ui().Tap(Center());
    EXPECT_EQ(clicks, 1);

    // A later sibling on the same canvas draws over the button and takes the tap.
    auto above = MakeElement("Above", Root(canvas), {0, 0}, {50, 50});
    auto aboveImage = above->AddComponent<Image>();
    EXPECT_EQ(ui().Raycast(Center()), aboveImage.get());
    // Siblings draw in order, so moving this one to the front of the list puts it under the
    // button.
    above->transform().SetAsFirstSibling();
    EXPECT_EQ(ui().Raycast(Center()), button->GetComponent<Image>().get());
}

TEST_F(PointerEventTest, GroupThatDoesNotBlockRaycastsLetsTapsThrough) {
    auto overlay = MakeCanvas("Overlay", 5);
    MakeElement("Cover", Root(overlay), {0, 0}, {1080, 1920})->AddComponent<Image>();
    // The cover still fills the screen on the higher canvas; only the group's setting lets the tap
    // through to the button.
    overlay->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    ui().Tap(Center());
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventTest, APanelScaledToNothingTakesNoTapsAnywhere) {
    // A hidden pop-up panel, as settings panels are kept: full of buttons, scaled to zero.
    auto overlay = MakeCanvas("Overlay", 5);
    auto panel = MakeElement("Panel", Root(overlay), {0, 300}, {800, 800});
    auto cover = MakeElement("Row", panel, {0, 0}, {800, 200});
    cover->AddComponent<Image>();
    panel->transform().SetLocalScale({0, 0, 0});
    // The first point is the middle of the row at full size, the second a screen corner far from
    // it. A collapsed rectangle must match neither.
    for (const Vector2& at : {Center() + Vector2{0, 300}, Vector2{10, 10}})
        EXPECT_EQ(ui().Raycast(at), nullptr) << at.x << "," << at.y;
    EXPECT_EQ(ui().Raycast(Center()), button->GetComponent<Image>().get());
    ui().Tap(Center());
    EXPECT_EQ(clicks, 1);
    // One zero axis is enough to leave no area, even with the width intact.
    panel->transform().SetLocalScale({1, 0, 1});
    EXPECT_EQ(ui().Raycast(Center() + Vector2{0, 300}), nullptr);
    panel->transform().SetLocalScale({1, 1, 1});
    // Back at full scale the same point hits the row, which shows that the misses above came from
    // the scale alone.
    EXPECT_EQ(ui().Raycast(Center() + Vector2{0, 300}), cover->GetComponent<Image>().get());
}

TEST_F(PointerEventTest, RemoveAllListenersDropsRuntimeOnes) {
    int persistent = 0;
    // Removal clears the fixture's counting listener but leaves this one, so one tap raises only
    // the persistent count.
    button->onClick().AddPersistentListener([&] { ++persistent; });
    button->onClick().RemoveAllListeners();
    ui().Tap(Center());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(persistent, 1);
    EXPECT_EQ(button->onClick().GetPersistentEventCount(), 1);
}

TEST_F(PointerEventTest, ButtonWithoutListenersWarns) {
    button->onClick().RemoveAllListeners();
    ui().Tap(Center());
    EXPECT_EQ(_log.Count(LogType::Warning), 1);
    // The warning carries the object's name, so the silent button can be found from the log.
    EXPECT_TRUE(_log.Contains("Play"));
}

TEST_F(PointerEventTest, DisabledOrDestroyedCanvasTakesNoTaps) {
    canvas->SetEnabled(false);
    ui().Tap(Center());
    EXPECT_EQ(clicks, 0);
    canvas->SetEnabled(true);
    Destroy(Root(canvas));
    // A frame runs after the destroy, before the graphics are counted; the button's image must
    // have left the hit test along with its canvas.
    Step();
    ui().Tap(Center());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ui().graphicCount(), 0u);
}

// Records the drag events it receives.
class DragProbe : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData& e) override {
        // Only the beginning records the pointer id, which is enough to show which finger started
        // the drag.
        calls.push_back("begin " + std::to_string(e.pointerId));
    }
    void OnDrag(PointerEventData&) override { calls.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { calls.push_back("end"); }
    std::vector<std::string> calls;
};

TEST_F(PointerEventTest, DragStartsPastTheThresholdAndCancelsAnotherObjectsClick) {
    // The drag handler sits on the button's parent, as a scroll view holds its buttons.
    auto probe = canvas->gameObject().AddComponent<DragProbe>();
    ui().PointerDown(3, Center());
    ui().PointerMove(3, Center() + Vector2{0, 5});
    EXPECT_TRUE(probe->calls.empty());
    // 5 was too short to begin a drag, but 20 is enough: this move gives the begin and the first
    // drag, the next one the second.
    ui().PointerMove(3, Center() + Vector2{0, 20});
    ui().PointerMove(3, Center() + Vector2{0, 30});
    // The release is back at the centre, away from the last position, so it delivers a third drag
    // before the end. It is also over the pressed button, yet the drag has already cancelled the
    // click.
    ui().PointerUp(3, Center());
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"begin 3", "drag", "drag", "drag", "end"}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerEventTest, TwoPointersAreTrackedApart) {
    ui().PointerDown(0, Center());
    ui().PointerDown(1, {10, 10});
    EXPECT_TRUE(ui().IsPointerDown(0));
    // Lifting the second finger must neither release the first nor spoil its click.
    ui().PointerUp(1, {10, 10});
    EXPECT_TRUE(ui().IsPointerDown(0));
    ui().PointerUp(0, Center());
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventTest, ClickHandlerThatStartsOtherTouchesKeepsItsOwnPointerIntact) {
    // New pointer ids added from inside a delivery must not move the pointer being delivered.
    int inner = 0;
    auto other = MakeElement("Other", Root(canvas), {0, 400}, {100, 100});
    other->AddComponent<Image>();
    other->AddComponent<Button>()->onClick().AddListener([&] { ++inner; });
    button->onClick().AddListener([&] {
        // Eight ids not seen before are added while the release of pointer 0 is still being
        // handled. The taps land 400 from the centre, on the other button, so they do not run this
        // handler again.
        for (int id = 1; id <= 8; ++id)
            ui().Tap(Center() + Vector2{0, 400}, id);
    });
    ui().PointerDown(0, Center());
    ui().PointerUp(0, Center());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(inner, 8);
    EXPECT_FALSE(ui().IsPointerDown(0));
    // A further tap still clicks once, so the nested touches left nothing behind that blocks the
    // button.
    ui().Tap(Center());
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace engine
