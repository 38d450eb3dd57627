/*
 * Drives bodies through the engine in fixed steps of 0.02 s and checks the transforms, velocities
 * and contact reports that result. A test places objects with the fixture's helpers, changes the
 * Rigidbody, then calls Fixed(n): gravity, velocity and MovePosition reach the transform in a
 * step, while a position set through the body reads back at once. Expected values follow from
 * speed and time, so 50 steps count as one second. RunPile is a free function working on
 * Engine::Current(), which lets the determinism test run it against two engines in turn.
 */
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, BodyFallsToRestOnTheFloor) {
    // The floor is 1 high and centred at -0.5, so its top is y = 0 and a ball of radius 0.5 comes
    // to rest with its centre at 0.5.
    Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    auto ball = Ball("ball", {0, 5, 0});
    auto rb = ball->GetComponent<Rigidbody>();
    // 0.2 s is enough to pick up speed but far too short to fall 4.5 units, so the velocity is
    // read in free fall.
    Fixed(10);
    EXPECT_LT(ball->transform().position().y, 5.0f);
    EXPECT_LT(rb->velocity().y, 0.0f);
    Fixed(300);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(glm::length(rb->velocity()), 0.0f, 0.05f);
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(RigidbodyTest, VelocityChangeIgnoresMassAndImpulseDoesNot) {
    auto light = Ball("light", {0, 0, 0});
    auto heavy = Ball("heavy", {5, 0, 0});
    for (auto& go : {light, heavy})
        go->GetComponent<Rigidbody>()->SetUseGravity(false);
    // Must come before the impulse: 10 / 10 adds 1 to the 4 already there and gives 5, whereas a
    // mass of 1 would give 14.
    heavy->GetComponent<Rigidbody>()->SetMass(10);
    light->GetComponent<Rigidbody>()->AddForce({0, 0, 4}, ForceMode::VelocityChange);
    heavy->GetComponent<Rigidbody>()->AddForce({0, 0, 4}, ForceMode::VelocityChange);
    EXPECT_FLOAT_EQ(light->GetComponent<Rigidbody>()->velocity().z, 4.0f);
    EXPECT_FLOAT_EQ(heavy->GetComponent<Rigidbody>()->velocity().z, 4.0f);
    heavy->GetComponent<Rigidbody>()->AddForce({0, 0, 10}, ForceMode::Impulse);
    EXPECT_NEAR(heavy->GetComponent<Rigidbody>()->velocity().z, 5.0f, 1e-5f);
    Fixed(50);  // one second
    EXPECT_NEAR(light->transform().position().z, 4.0f, 0.01f);
    EXPECT_NEAR(heavy->transform().position().z, 5.0f, 0.01f);
}

// Collider and body are added while the object is inactive, so the velocity has to be held until
// activation; 1 unit a second over 50 steps then gives x = 1.
TEST_F(RigidbodyTest, SetVelocityBeforeTheObjectIsActiveIsKept) {
    auto go = GameObject::Create("late");
    go->SetActive(false);
    go->AddComponent<SphereCollider>();
    auto rb = go->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({1, 0, 0});
    go->SetActive(true);
    Fixed(50);
    EXPECT_NEAR(go->transform().position().x, 1.0f, 0.01f);
}

TEST_F(RigidbodyTest, KinematicBodyHoldsItsPlaceAndMovesOnlyWhenMoved) {
    auto go = Ball("platform", {0, 2, 0});
    auto rb = go->GetComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    // Gravity stays switched on here, so it is the kinematic flag that holds y at 2; clearing the
    // flag further down lets the ball fall.
    Fixed(20);
    EXPECT_FLOAT_EQ(go->transform().position().y, 2.0f);
    rb->MovePosition({3, 2, 0});
    Fixed(1);
    EXPECT_FLOAT_EQ(go->transform().position().x, 3.0f);
    rb->SetIsKinematic(false);
    Fixed(10);
    EXPECT_LT(go->transform().position().y, 2.0f);
}

TEST_F(RigidbodyTest, ConstraintsAndGravitySwitch) {
    auto frozen = Ball("frozen", {0, 3, 0});
    // The flags combine with a bitwise or. Gravity still pulls at this ball, and the frozen axis
    // alone holds it; the other ball has free axes but no gravity.
    frozen->GetComponent<Rigidbody>()->SetConstraints(kFreezePositionY | kFreezeRotation);
    auto floating = Ball("floating", {4, 3, 0});
    floating->GetComponent<Rigidbody>()->SetUseGravity(false);
    Fixed(30);
    EXPECT_FLOAT_EQ(frozen->transform().position().y, 3.0f);
    EXPECT_FLOAT_EQ(floating->transform().position().y, 3.0f);
}

TEST_F(RigidbodyTest, DragSlowsTheBodyDown) {
    auto go = Ball("dragged", {0, 0, 0});
    auto rb = go->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetDrag(1);
    rb->SetVelocity({10, 0, 0});
    Fixed(1);
    // Drag divides the speed by 1 + drag * dt = 1.02, giving 9.8039. The tolerance is tight enough
    // to tell this from 10 * (1 - 0.02) = 9.8 and from exponential decay, 9.8020.
    EXPECT_NEAR(rb->velocity().x, 10.0f / 1.02f, 1e-3f);
}

TEST_F(RigidbodyTest, TeleportedTransformMovesTheBody) {
    auto go = Ball("moved", {0, 0, 0});
    go->GetComponent<Rigidbody>()->SetUseGravity(false);
    // Lets the body take part in a step first, so the teleport has to replace a pose it already
    // holds.
    Fixed(1);
    go->transform().SetPosition({7, 1, 2});
    Fixed(1);
    EXPECT_NEAR(go->transform().position().x, 7.0f, 1e-5f);
    EXPECT_NEAR(go->GetComponent<Rigidbody>()->position().z, 2.0f, 1e-5f);
    // Through the body: read back at once, before any step.
    auto rb = go->GetComponent<Rigidbody>();
    rb->SetPosition({-3, 0, 0});
    rb->SetRotation(Euler(0, 90, 0));
    EXPECT_FLOAT_EQ(rb->position().x, -3.0f);
    // A turn of 90 degrees about y has the quaternion part y = sin(45 degrees) = sqrt(0.5).
    EXPECT_NEAR(rb->rotation().y, std::sqrt(0.5f), 1e-5f);
    EXPECT_FLOAT_EQ(go->transform().position().x, -3.0f);
    Fixed(1);
    EXPECT_FLOAT_EQ(go->transform().position().x, -3.0f);
}

TEST_F(RigidbodyTest, NonFiniteInputIsRefused) {
    auto go = Ball("nan", {0, 0, 0});
    auto rb = go->GetComponent<Rigidbody>();
    rb->SetVelocity({NAN, 0, 0});
    rb->AddForce({INFINITY, 0, 0}, ForceMode::Impulse);
    rb->SetMass(-1);
    EXPECT_EQ(_log.Count(LogType::Warning), 3);
    // A NaN or infinity that got into the velocity would spread to the position as soon as a step
    // integrates it.
    Fixed(5);
    const Vector3 p = go->transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_FLOAT_EQ(rb->mass(), 1.0f);
}

// Capsules dropped onto steps and each other, recorded every step.
std::vector<float> RunPile(int steps) {
    // Raw pointers, used after the local handles are gone: they stay valid as long as nothing
    // destroys a capsule during the run.
    std::vector<GameObject*> bodies;
    for (int i = 0; i < 4; ++i) {
        auto step = GameObject::Create("step");
        step->transform().SetPosition({static_cast<float>(i), -0.5f - 0.3f * static_cast<float>(i), 0});
        step->transform().SetEulerAngles({0, 0, 10.0f * static_cast<float>(i)});
        step->AddComponent<BoxCollider>()->SetSize({3, 1, 3});
    }
    for (int i = 0; i < 12; ++i) {
        auto go = GameObject::Create("capsule");
        go->transform().SetPosition(
            {0.3f * static_cast<float>(i % 4), 2.0f + static_cast<float>(i), 0.1f * i});
        go->transform().SetEulerAngles({15.0f * static_cast<float>(i), 0, 40});
        go->AddComponent<CapsuleCollider>();
        go->AddComponent<Rigidbody>()->AddTorque({0, 1, 0.5f}, ForceMode::VelocityChange);
        bodies.push_back(go.get());
    }
    std::vector<float> trace;
    for (int s = 0; s < steps; ++s) {
        Engine::Current().Step(0.02f);
        for (GameObject* go : bodies) {
            const Vector3 p = go->transform().position();
            const Quaternion q = go->transform().rotation();
            // Seven floats a capsule, 84 a step for twelve capsules; 150 steps give 12600.
            trace.insert(trace.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
        }
    }
    return trace;
}

TEST_F(RigidbodyTest, SameInputsGiveTheSameTransformsBitForBit) {
    const std::vector<float> first = RunPile(150);
    const EngineConfig config = engine().config();
    // The config was copied because it belongs to the engine destroyed here. Without this reset,
    // the assignment below would build the new engine while the old one still lives.
    _engine.reset();
    _engine = std::make_unique<Engine>(config);
    RegisterPhysicsTypes();
    const std::vector<float> second = RunPile(150);
    ASSERT_EQ(first.size(), second.size());
    // Compares bytes, which is stricter than ==: 0.0 and -0.0 count as different. The size check
    // before it keeps memcmp within both buffers.
    EXPECT_EQ(0, std::memcmp(first.data(), second.data(), first.size() * sizeof(float)));
}

// A still kinematic body sleeps, and so does a trigger riding it; moved again, each meets what it
// reaches at once, and a sleeping platform still lifts a body resting on it.
TEST_F(RigidbodyTest, StillKinematicBodiesSleepAndWakeWhenMoved) {
    std::vector<std::string> log;
    auto zone = Box("zone", {5, 0, 0}, {2, 2, 2}, 0, true);
    zone->AddComponent<ContactLog>(&log);
    auto coin = GameObject::Create("coin");
    auto sphere = coin->AddComponent<SphereCollider>();
    sphere->SetRadius(0.5f);
    sphere->SetIsTrigger(true);
    auto coinBody = coin->AddComponent<Rigidbody>();
    coinBody->SetIsKinematic(true);
    coinBody->SetUseGravity(false);
    // The platform's top is at -4.5, so the rider of radius 0.25 starts 0.05 above it and rests at
    // -4.25.
    auto platform = Box("platform", {0, -5, 0}, {4, 1, 4});
    auto lift = platform->AddComponent<Rigidbody>();
    lift->SetIsKinematic(true);
    auto rider = Ball("rider", {0, -4.2f, 0}, 0.25f);
    rider->AddComponent<ContactLog>(&log);
    Fixed(120);
    EXPECT_TRUE(coinBody->IsSleeping());
    EXPECT_TRUE(lift->IsSleeping());
    EXPECT_EQ(coinBody->velocity(), Vector3(0, 0, 0));
    EXPECT_GT(Count(log, "rider.CollisionStay:platform"), 100) << "the rest goes on while the platform sleeps";
    const float restY = rider->transform().position().y;
    EXPECT_NEAR(restY, -4.25f, 0.05f);

    // Carried into the zone by its transform, as a pool places a coin.
    coin->transform().SetPosition({5, 0.5f, 0});
    Fixed(1);
    EXPECT_EQ(Count(log, "zone.TriggerEnter:coin"), 1);
    coinBody->MovePosition({5, 0.2f, 0});
    Fixed(1);
    EXPECT_FALSE(coinBody->IsSleeping());
    // The step that reports the enter reports no stay, so the count is 1 here and 1 + 3 after the
    // three steps that follow.
    EXPECT_EQ(Count(log, "zone.TriggerStay:coin"), 1);
    Fixed(3);
    EXPECT_TRUE(coinBody->IsSleeping());
    EXPECT_EQ(Count(log, "zone.TriggerStay:coin"), 4) << "a sleeping trigger keeps its contact";
    coin->transform().SetPosition({-20, 0, 0});
    Fixed(1);
    EXPECT_EQ(Count(log, "zone.TriggerExit:coin"), 1);

    // The platform rises one unit over half a second: the rider goes up with it.
    for (int i = 1; i <= 25; ++i) {
        // 0.04 a step is 2 units a second, ending at -5 + 25 * 0.04 = -4. The extra steps
        // afterwards let the rider settle if it was still moving upwards when the platform
        // stopped.
        lift->MovePosition({0, -5 + 0.04f * static_cast<float>(i), 0});
        Fixed(1);
    }
    Fixed(30);
    EXPECT_NEAR(rider->transform().position().y, restY + 1, 0.1f);
    // Pushed up it may part for a step; it ends on the platform again.
    EXPECT_EQ(Count(log, "rider.CollisionEnter:platform"), Count(log, "rider.CollisionExit:platform") + 1);
}

}  // namespace
}  // namespace engine::testing
