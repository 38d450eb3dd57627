/*
 * Steps the physics world a fixed number of times and checks the velocity, spin or log that a
 * ConstantForce leaves behind. Bodies pass through Floating first, so gravity adds nothing to the
 * expected numbers. Fifty steps make one second, so each expected speed is force times time over
 * mass.
 */
#include "engine/physics/ConstantForce.h"

#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

using ConstantForceTest = PhysicsTest;

// The object must already carry a Rigidbody, as the result is used without a null check.
Ptr<Rigidbody> Floating(const Ptr<GameObject>& go) {
    auto body = go->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    return body;
}

TEST_F(ConstantForceTest, PushesEveryFixedStepWithMassInWorldAndInTheBodysOwnSpace) {
    auto world = Ball("world", {0, 0, 0});
    auto own = Ball("own", {10, 0, 0});
    auto worldBody = Floating(world);
    auto ownBody = Floating(own);
    worldBody->SetMass(2);
    ownBody->SetRotation(Euler({0, 90, 0}));  // its forward is the world's +x
    world->AddComponent<ConstantForce>()->SetForce({0, 4, 0});
    own->AddComponent<ConstantForce>()->SetRelativeForce({0, 0, 3});
    Fixed(50);  // one second
    EXPECT_NEAR(worldBody->velocity().y, 2.0f, 1e-3f) << "4 N on 2 kg for a second";
    // Mass is left as created: 3 N for one second gives 3 along x, and z near 0 shows the push
    // turned with the body.
    EXPECT_NEAR(ownBody->velocity().x, 3.0f, 1e-3f);
    EXPECT_NEAR(ownBody->velocity().z, 0.0f, 1e-3f);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(ConstantForceTest, TurnsTheBodyAndWaitsWhileDisabledOrKinematic) {
    auto spun = Ball("spun", {0, 0, 0});
    auto held = Ball("held", {5, 0, 0});
    auto late = Ball("late", {-5, 0, 0});
    auto spunBody = Floating(spun);
    Floating(held)->SetIsKinematic(true);
    auto lateBody = Floating(late);
    auto torque = spun->AddComponent<ConstantForce>();
    torque->SetTorque({0, 1, 0});
    held->AddComponent<ConstantForce>()->SetForce({0, 100, 0});
    auto waiting = late->AddComponent<ConstantForce>();
    waiting->SetForce({0, 0, 5});
    waiting->SetEnabled(false);
    Fixed(25);
    EXPECT_GT(spunBody->angularVelocity().y, 0.0f);
    EXPECT_EQ(held->transform().position(), Vector3(5, 0, 0)) << "a kinematic body is not pushed";
    EXPECT_EQ(lateBody->velocity(), Vector3(0, 0, 0)) << "disabled: no push";
    waiting->SetEnabled(true);
    Fixed(25);
    // Only the 25 enabled steps count: 5 N for 0.5 s gives 2.5, where pushing throughout would
    // give 5.
    EXPECT_NEAR(lateBody->velocity().z, 2.5f, 1e-3f);
}

TEST_F(ConstantForceTest, WithoutABodyItWarnsOnceAndDoesNothing) {
    auto go = GameObject::Create("bare");
    go->AddComponent<ConstantForce>()->SetForce({1, 0, 0});
    Fixed(5);
    // Five steps ran, so a warning per step would count 5.
    EXPECT_EQ(_log.Count(LogType::Warning), 1);
    EXPECT_TRUE(_log.Contains("has no Rigidbody"));
}

}  // namespace
}  // namespace engine::testing
