/*
 * Covers 2D trigger pairs and pointer events, both observed through small behaviours that write
 * short strings to a list. The trigger tests move colliders by their transforms, run fixed steps
 * and compare the list with the enters and exits expected, and pairCount shows whether ended pairs
 * were dropped. The pointer tests set a state with SetPointer and then run whole frames, since
 * presses and releases are worked out per frame.
 */
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PointerEvents.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

class Log2D : public Behaviour {
public:
    explicit Log2D(std::vector<std::string>* out) : _out(out) {}
    void OnTriggerEnter2D(Ptr<Collider2D> other) override { Note("Enter2D", other); }
    void OnTriggerExit2D(Ptr<Collider2D> other) override { Note("Exit2D", other); }

private:
    void Note(const char* what, const Ptr<Collider2D>& other) {
        // Gives entries such as "zone.Enter2D:coin": the receiver first, then the collider it was
        // told about.
        _out->push_back(gameObject().name() + "." + what + ":" +
                        (other ? other->gameObject().name() : "null"));
    }
    // Not owned: the list lives in the test and must outlast the component.
    std::vector<std::string>* _out;
};

class Mouse : public Behaviour {
public:
    explicit Mouse(std::vector<std::string>* out) : _out(out) {}
    void OnMouseDown() override { _out->push_back("down"); }
    void OnMouseDrag() override { _out->push_back("drag"); }
    void OnMouseUp() override { _out->push_back("up"); }

private:
    std::vector<std::string>* _out;
};

using TriggerAndPointerTest = PhysicsTest;

TEST_F(TriggerAndPointerTest, CircleEntersAndLeavesABoxTrigger) {
    std::vector<std::string> log;
    auto zone = GameObject::Create("zone");
    auto box = zone->AddComponent<BoxCollider2D>();
    box->SetSize({2, 2});
    box->SetIsTrigger(true);
    zone->AddComponent<Log2D>(&log);
    auto coin = GameObject::Create("coin");
    coin->transform().SetPosition({-3, 0, 0});
    coin->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    coin->AddComponent<Log2D>(&log);
    Fixed(2);
    EXPECT_TRUE(log.empty());
    // The box reaches x = -1 and the coin's centre is 0.2 from it, within the radius of 0.5. Three
    // steps inside must still give a single enter on each side. At -1.6 the gap is 0.6, so the
    // pair ends.
    coin->transform().SetPosition({-1.2f, 0.5f, 0});
    Fixed(3);
    EXPECT_EQ(log, (std::vector<std::string>{"zone.Enter2D:coin", "coin.Enter2D:zone"}));
    coin->transform().SetPosition({-1.6f, 0, 0});
    Fixed(1);
    EXPECT_EQ(Count(log, "coin.Exit2D:zone"), 1);
    coin->transform().SetPosition({0, 0, 0});
    Fixed(1);
    // Destroyed while inside: the zone must still get its exit, under the coin's name and not as
    // "null", and the pair must go.
    Destroy(coin);
    Fixed(1);
    EXPECT_EQ(Count(log, "zone.Enter2D:coin"), 2);
    EXPECT_EQ(Count(log, "zone.Exit2D:coin"), 2);
    EXPECT_EQ(Physics2D::Get().pairCount(), 0u);
}

// Switches another object off when anything enters, as a pickup zone collects its neighbour.
class SwitchOff2D : public Behaviour {
public:
    explicit SwitchOff2D(Ptr<GameObject> victim) : _victim(victim) {}
    void OnTriggerEnter2D(Ptr<Collider2D>) override {
        if (_victim) _victim->SetActive(false);
    }

private:
    Ptr<GameObject> _victim;
};

// Both circles reach the zone in one step. The enter of the first switches the second off before
// its own pair is reported, so that pair must leave no entry and not stay in the count.
TEST_F(TriggerAndPointerTest, PairEndedByAnEarlierEnterOfTheSameStepNeitherEntersNorExits) {
    std::vector<std::string> log;
    auto zone = GameObject::Create("zone");
    auto box = zone->AddComponent<BoxCollider2D>();
    box->SetSize({2, 2});
    box->SetIsTrigger(true);
    zone->AddComponent<Log2D>(&log);
    auto first = GameObject::Create("first");
    first->transform().SetPosition({-5, 0, 0});
    first->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    auto second = GameObject::Create("second");
    second->transform().SetPosition({5, 0, 0});
    second->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    second->AddComponent<Log2D>(&log);
    // Added last because the victim has to exist already.
    first->AddComponent<SwitchOff2D>(second);
    Fixed(1);
    first->transform().SetPosition({0, 0, 0});
    second->transform().SetPosition({0, 0.5f, 0});
    Fixed(1);
    EXPECT_EQ(log, (std::vector<std::string>{"zone.Enter2D:first"}));
    EXPECT_EQ(Physics2D::Get().pairCount(), 1u);
    Destroy(first);
    Fixed(1);
    EXPECT_EQ(log, (std::vector<std::string>{"zone.Enter2D:first", "zone.Exit2D:first"}));
}

TEST_F(TriggerAndPointerTest, RotatedBoxesOverlapOnlyWhereTheyTouch) {
    std::vector<std::string> log;
    auto a = GameObject::Create("a");
    a->transform().SetEulerAngles({0, 0, 45});
    auto boxA = a->AddComponent<BoxCollider2D>();
    boxA->SetIsTrigger(true);
    a->AddComponent<Log2D>(&log);
    auto b = GameObject::Create("b");
    b->transform().SetPosition({1.25f, 0, 0});  // clear of the diamond tip at 0.707 + 0.5
    b->AddComponent<BoxCollider2D>();
    Fixed(1);
    EXPECT_TRUE(log.empty());
    // The left side of b is now at 0.65, inside the tip at 0.707. Without its rotation, a would
    // end at 0.5 and not be touched.
    b->transform().SetPosition({1.15f, 0, 0});
    Fixed(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Enter2D:b"}));
}

TEST_F(TriggerAndPointerTest, PressDragAndReleaseReachTheColliderUnderThePointer) {
    std::vector<std::string> log;
    auto model = Box("model", {0, 0, 5}, {1, 1, 1});
    model->AddComponent<Mouse>(&log);
    auto& pointer = PointerEvents::Get();
    pointer.SetPointer(Ray{{3, 0, 0}, {0, 0, 1}}, true);  // a press that misses
    Step();
    // The button has to come up again, or the next SetPointer would continue the old press instead
    // of starting one on the model.
    pointer.SetPointer(Ray{{3, 0, 0}, {0, 0, 1}}, false);
    Step();
    EXPECT_TRUE(log.empty());
    pointer.SetPointer(Ray{{0, 0, 0}, {0, 0, 1}}, true);
    Step();
    pointer.SetPointer(Ray{{9, 0, 0}, {0, 0, 1}}, true);  // dragged off the model: still its drag
    // Two frames give two drags; the frame of the press itself gave "down" and no drag.
    Step(2);
    pointer.SetPointer(Ray{{9, 0, 0}, {0, 0, 1}}, false);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"down", "drag", "drag", "up"}));
}

// Polls the pointer in Update, as a drag that casts its own rays does.
class PointerPoll : public Behaviour {
public:
    void Update() override {
        const auto& p = PointerEvents::Get();
        // One string a frame: "PD" for the frame of the press, "D" while held, "R" for the release
        // and an empty one when idle.
        frames.push_back(std::string(p.pressedThisFrame() ? "P" : "") + (p.isDown() ? "D" : "") +
                         (p.releasedThisFrame() ? "R" : ""));
    }
    std::vector<std::string> frames;
};

TEST_F(TriggerAndPointerTest, PollingCodeSeesEachPressAndReleaseInExactlyOneFrame) {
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
    // By frame: idle, press, held, release, idle, and the last one empty because the button is up
    // at both ends of the gap.
    EXPECT_EQ(poll->frames, (std::vector<std::string>{"", "PD", "D", "R", "", ""}));
}

}  // namespace
}  // namespace engine::testing
