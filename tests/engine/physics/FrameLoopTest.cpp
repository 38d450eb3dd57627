// The physics as the frame loop drives it: game code moving bodies from FixedUpdate and routines,
// contacts arriving inside the fixed step, parents carrying bodies.
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routine/Routine.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

// Walks its body along +x each fixed step, as the hero's movement does, and writes every hook it hears.
class Walker : public Behaviour {
public:
    explicit Walker(std::vector<std::string>* out) : _out(out) {}
    void FixedUpdate() override {
        GetComponent<Rigidbody>()->SetVelocity({speed, 0, 0});
        _out->push_back("FixedUpdate");
    }
    void Update() override { _out->push_back("Update"); }
    void OnTriggerEnter(Ptr<Collider>) override { _out->push_back("TriggerEnter"); }
    void OnTriggerStay(Ptr<Collider>) override { _out->push_back("TriggerStay"); }
    void OnTriggerExit(Ptr<Collider>) override { _out->push_back("TriggerExit"); }
    float speed = 5;

private:
    std::vector<std::string>* _out;
};

using FrameLoopTest = PhysicsTest;

TEST_F(FrameLoopTest, ContactsArriveInsideEachFixedStepBeforeUpdate) {
    std::vector<std::string> log;
    Box("door", {1, 0, 0}, {1, 2, 2}, 0, true);
    auto hero = Ball("hero", {0, 0, 0}, 0.25f);
    hero->GetComponent<Rigidbody>()->SetUseGravity(false);
    hero->AddComponent<Walker>(&log);
    // 25 Hz frames: two fixed steps each, every one followed by its own contacts.
    for (int frame = 0; frame < 10 && IndexOf(log, "TriggerStay") < 0; ++frame)
        Step(1, 0.04f);
    const int enter = IndexOf(log, "TriggerEnter");
    ASSERT_GT(enter, 0);
    EXPECT_EQ(log[static_cast<std::size_t>(enter - 1)], "FixedUpdate");
    log.clear();
    Step(1, 0.04f);
    EXPECT_EQ(log, (std::vector<std::string>{"FixedUpdate", "TriggerStay", "FixedUpdate", "TriggerStay",
                                             "Update"}));
    Step(10, 0.04f);
    EXPECT_EQ(Count(log, "TriggerExit"), 1);
    // Two frames, four steps of 0.1 units each.
    const float x = hero->transform().position().x;
    Step(2, 0.04f);
    EXPECT_NEAR(hero->transform().position().x - x, 0.4f, 1e-4f);
}

// Pushes its body forward from a routine every quarter second, as the enemy behaviours do.
class Pusher : public Behaviour {
public:
    void Start() override { StartCoroutine(Push()); }
    Routine Push() {
        for (;;) {
            GetComponent<Rigidbody>()->AddForce({0, 0, 2}, ForceMode::VelocityChange);
            co_await WaitForSeconds(0.25f);
            GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
        }
    }
};

TEST_F(FrameLoopTest, VelocityChangesFromRoutinesCarryIntoTheFollowingSteps) {
    auto enemy = Ball("enemy", {0, 0, 0});
    enemy->GetComponent<Rigidbody>()->SetUseGravity(false);
    auto heavy = enemy->GetComponent<Rigidbody>();
    heavy->SetMass(50);  // a velocity change does not care
    enemy->AddComponent<Pusher>();
    Step(60);  // one second: four pushes of 2 units/s, each for a quarter second
    EXPECT_NEAR(enemy->transform().position().z, 2.0f, 0.1f);
}

TEST_F(FrameLoopTest, AMovingParentCarriesItsChildBody) {
    // The exit lift: the hero's body is parented to the platform, which then rises.
    auto lift = GameObject::Create("lift");
    auto hero = Ball("hero", {0, 0.5f, 0});
    auto rb = hero->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    Fixed(2);
    hero->transform().SetParent(&lift->transform(), true);
    for (int i = 1; i <= 50; ++i) {
        lift->transform().SetPosition({0, 0.1f * static_cast<float>(i), 0});
        Fixed(1);
    }
    EXPECT_NEAR(hero->transform().position().y, 5.5f, 1e-4f);
    EXPECT_NEAR(rb->position().y, 5.5f, 1e-4f);
    EXPECT_NEAR(hero->transform().localPosition().y, 0.5f, 1e-4f);
}

TEST_F(FrameLoopTest, ABodyUnderAnotherBodyKeepsItsOwnMotion) {
    auto parent = GameObject::Create("parent");
    auto child = GameObject::Create("child");
    child->transform().SetParent(&parent->transform(), false);
    child->transform().SetLocalPosition({0, 0, 3});
    child->AddComponent<SphereCollider>();
    // The child's body first, so it is written back before its parent moves.
    auto childBody = child->AddComponent<Rigidbody>();
    childBody->SetUseGravity(false);
    parent->AddComponent<SphereCollider>();
    auto parentBody = parent->AddComponent<Rigidbody>();
    parentBody->SetUseGravity(false);
    parentBody->SetVelocity({1, 0, 0});
    Fixed(50);
    EXPECT_NEAR(parent->transform().position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(child->transform().position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(child->transform().position().z, 3.0f, 1e-4f);
    EXPECT_NEAR(childBody->position().x, 0.0f, 1e-4f);
}

TEST_F(FrameLoopTest, ABrokenPoseFromGameCodeIsRefusedAndTheBodyStays) {
    auto ball = Ball("ball", {1, 2, 3});
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    Fixed(1);
    ball->transform().SetPosition({NAN, 0, 0});
    Fixed(2);
    const Vector3 p = ball->transform().position();
    EXPECT_FLOAT_EQ(p.x, 1.0f);
    EXPECT_FLOAT_EQ(p.z, 3.0f);
    EXPECT_EQ(_log.Count(LogType::Warning), 1);
    auto wall = Box("wall", {0, 0, 0}, {1, 1, 1});
    wall->transform().SetRotation(Quaternion{NAN, 0, 0, 0});
    Fixed(1);
    EXPECT_EQ(_log.Count(LogType::Warning), 2);
    EXPECT_TRUE(Physics::Raycast(Vector3{1, 2, -5}, Vec3::forward, 20));  // the ball is still there
}

}  // namespace
}  // namespace engine::testing
