/*
 * Checks 2D trigger events by placing objects at new positions, running fixed steps and comparing
 * the text that Log2D collects. Log2D sits on the objects whose callbacks matter and appends to a
 * vector owned by the test, so its contents show who was told, about whom and in what order.
 * SwitchOff2D acts from inside a callback instead, to end another pair in the middle of a step.
 * Moves come before a Fixed call and checks after it, because the events are raised by the step.
 */
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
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
        _out->push_back(gameObject().name() + "." + what + ":" +
                        (other ? other->gameObject().name() : "null"));
    }
    std::vector<std::string>* _out;
};

using TriggerTest = PhysicsTest;

// The box spans -1 to 1. At (-1.2, 0.5) the circle's centre is 0.2 from the nearest box point (-1,
// 0.5), inside its radius of 0.5; at x = -1.6 the distance is 0.6, so the pair ends.
TEST_F(TriggerTest, CircleEntersAndLeavesABoxTrigger) {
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
    coin->transform().SetPosition({-1.2f, 0.5f, 0});
    // Three steps of lasting overlap still give one Enter per side, the zone's first.
    Fixed(3);
    EXPECT_EQ(log, (std::vector<std::string>{"zone.Enter2D:coin", "coin.Enter2D:zone"}));
    coin->transform().SetPosition({-1.6f, 0, 0});
    Fixed(1);
    EXPECT_EQ(Count(log, "coin.Exit2D:zone"), 1);
    coin->transform().SetPosition({0, 0, 0});
    Fixed(1);
    // Destroying an object that is still inside must give the zone its Exit and drop the pair too.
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

TEST_F(TriggerTest, PairEndedByAnEarlierEnterOfTheSameStepNeitherEntersNorExits) {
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
    first->AddComponent<SwitchOff2D>(second);
    Fixed(1);
    // Both circles reach the zone in the same step. The Enter for first switches second off before
    // the pair of zone and second is reported.
    first->transform().SetPosition({0, 0, 0});
    second->transform().SetPosition({0, 0.5f, 0});
    Fixed(1);
    EXPECT_EQ(log, (std::vector<std::string>{"zone.Enter2D:first"}));
    EXPECT_EQ(Physics2D::Get().pairCount(), 1u);
    Destroy(first);
    Fixed(1);
    EXPECT_EQ(log, (std::vector<std::string>{"zone.Enter2D:first", "zone.Exit2D:first"}));
}

TEST_F(TriggerTest, RotatedBoxesOverlapOnlyWhereTheyTouch) {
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
    b->transform().SetPosition({1.15f, 0, 0});
    Fixed(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Enter2D:b"}));
}

}  // namespace
}  // namespace engine::testing
