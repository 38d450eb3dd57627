// Pointer presses, drags and releases on colliders: through a world ray, and through the main camera's
// screen ray.
#include "engine/input/PointerEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

class Mouse : public Behaviour {
public:
    explicit Mouse(std::vector<std::string>* out) : _out(out) {}
    void OnMouseDown() override { _out->push_back("down"); }
    void OnMouseDrag() override { _out->push_back("drag"); }
    void OnMouseUp() override { _out->push_back("up"); }

private:
    std::vector<std::string>* _out;
};

using PointerPickingTest = PhysicsTest;

TEST_F(PointerPickingTest, PressDragAndReleaseReachTheColliderUnderThePointer) {
    std::vector<std::string> log;
    auto model = Box("model", {0, 0, 5}, {1, 1, 1});
    model->AddComponent<Mouse>(&log);
    auto& pointer = PointerEvents::Get();
    pointer.SetPointer(Ray{{3, 0, 0}, {0, 0, 1}}, true);  // a press that misses
    Step();
    pointer.SetPointer(Ray{{3, 0, 0}, {0, 0, 1}}, false);
    Step();
    EXPECT_TRUE(log.empty());
    pointer.SetPointer(Ray{{0, 0, 0}, {0, 0, 1}}, true);
    Step();
    pointer.SetPointer(Ray{{9, 0, 0}, {0, 0, 1}}, true);  // dragged off the model: still its drag
    Step(2);
    pointer.SetPointer(Ray{{9, 0, 0}, {0, 0, 1}}, false);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"down", "drag", "drag", "up"}));
}

// Rotates while dragged, by the pointer's horizontal screen position, as the lobby's hero preview does.
class Rotater : public Behaviour {
public:
    void OnMouseDown() override { ++downs; }
    void OnMouseDrag() override {
        transform().SetEulerAngles({0, -0.5f * PointerEvents::Get().screenPosition().x, 0});
    }
    void OnMouseUp() override { ++ups; }
    int downs = 0, ups = 0;
};

TEST_F(PointerPickingTest, PointerPressesGoThroughTheMainCamerasScreenRay) {
    struct Resolution {
        int w = Screen::width(), h = Screen::height();
        Resolution() { Screen::SetResolution(1000, 2000); }
        ~Resolution() { Screen::SetResolution(w, h); }
    } resolution;
    auto cam = GameObject::Create("camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    auto model = Box("model", {0, 0, 5}, {1, 1, 1});
    auto rotater = model->AddComponent<Rotater>();
    auto& pointer = PointerEvents::Get();
    pointer.SetPointer(Vector2{100, 1000}, true);  // far left of the screen: misses the model
    Step();
    pointer.SetPointer(Vector2{100, 1000}, false);
    Step();
    EXPECT_EQ(rotater->downs, 0);
    pointer.SetPointer(Vector2{500, 1000}, true);  // the middle
    Step();
    EXPECT_EQ(rotater->downs, 1);
    pointer.SetPointer(Vector2{560, 1000}, true);
    Step();
    EXPECT_NEAR(model->transform().eulerAngles().y, 360.0f - 280.0f, 1e-2f);
    pointer.SetPointer(Vector2{560, 1000}, false);
    Step();
    EXPECT_EQ(rotater->ups, 1);
    // Layers the camera does not see are not pressed.
    cam->GetComponent<Camera>()->SetCullingMask(~1);
    pointer.SetPointer(Vector2{500, 1000}, true);
    Step();
    EXPECT_EQ(rotater->downs, 1);
}

// Polls the pointer in Update, as a drag that casts its own rays does.
class PointerPoll : public Behaviour {
public:
    void Update() override {
        const auto& p = PointerEvents::Get();
        frames.push_back(std::string(p.pressedThisFrame() ? "P" : "") + (p.isDown() ? "D" : "") +
                         (p.releasedThisFrame() ? "R" : ""));
    }
    std::vector<std::string> frames;
};

TEST_F(PointerPickingTest, PollingCodeSeesEachPressAndReleaseInExactlyOneFrame) {
    auto poll = GameObject::Create("poll")->AddComponent<PointerPoll>();
    auto& pointer = PointerEvents::Get();
    Step();
    pointer.SetPointer(Vector2{10, 10}, true);  // no camera: nothing is hit, the edges still count
    Step(2);
    pointer.SetPointer(Vector2{20, 10}, false);
    Step(2);
    pointer.SetPointer(Vector2{20, 10}, true);
    pointer.SetPointer(Vector2{20, 10}, false);  // down and up between two frames: no press at all
    Step();
    EXPECT_EQ(poll->frames, (std::vector<std::string>{"", "PD", "D", "R", "", ""}));
}

}  // namespace
}  // namespace engine::testing
