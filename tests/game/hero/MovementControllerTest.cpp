/*
 * Checks how stick input becomes velocity, facing, animation and movement events. MovementTest
 * adds a listener to the controller, and StepEvents runs a single step and returns what was sent
 * in it, so tests can demand an exact list, including an empty one. Speeds are expected as
 * deflection times the move speed, which is 7.5 after InitHero.
 */
#include "game/hero/movement/MovementController.h"

#include "engine/core/Time.h"
#include "foundation/observer/ERespond.h"
#include "foundation/observer/Pack.h"
#include "tests/game/hero/HeroFixture.h"

namespace hero_test {
namespace {

using Gorvane::Unit::MainHero::Movement::PostType;

class MovementTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        movement->AddEventListener(_onMovement);
    }
    // The events of the last physics step only.
    std::vector<PostType> StepEvents() {
        // Events gathered during earlier waits would otherwise mix with those of this step. The
        // frame is as long as one physics step, so that the list covers just one.
        events.clear();
        Step(1, engine::Time::fixedDeltaTime());
        return events;
    }
    float Heading() const { return hero->transform().eulerAngles().y; }

    std::vector<PostType> events;

private:
    Tolvic::Observer::ChangedEventHandler _onMovement{
        [this](engine::Ptr<EComponent>, const Tolvic::Observer::ERespond& e) {
            const auto* pack = e.DataAs<Tolvic::Observer::Pack>();
            // The pointer is null without a pack or when its first value is of another type; such
            // events are skipped.
            if (const auto* type = pack ? pack->Get<PostType>(0) : nullptr) events.push_back(*type);
        }};
};

TEST_F(MovementTest, TheStickSetsVelocityAndFacingInEachPhysicsStep) {
    InitHero();
    // Short enough that the half second before the first move is announced has not passed in the
    // steps below, so they report OnMove alone.
    Wait(0.2f);
    struct Case {
        float h, v, heading;
    };
    // Headings run clockwise from +z, as atan2(h, v): (-0.6, 0.8) gives -36.87 degrees, which is
    // 323.13 after wrapping.
    const Case cases[] = {{1, 0, 90}, {0, -1, 180}, {-0.6f, 0.8f, 323.13f}};
    for (const Case& c : cases) {
        Stick(c.h, c.v);
        EXPECT_EQ(StepEvents(), std::vector<PostType>{PostType::OnMove});
        // As set in the step, less what the floor's friction took in it.
        EXPECT_NEAR(body->velocity().x, c.h * 7.5f, 0.1f);
        EXPECT_NEAR(body->velocity().z, c.v * 7.5f, 0.1f);
        EXPECT_NEAR(Heading(), c.heading, 0.05f);
        EXPECT_TRUE(AnimatorBool("run"));
    }
    const engine::Vector3 from = hero->transform().position();
    Stick(1, 0);
    Wait(1.0f, engine::Time::fixedDeltaTime());
    EXPECT_NEAR(hero->transform().position().x - from.x, 7.5f, 0.2f);
    EXPECT_NEAR(hero->transform().position().z - from.z, 0, 0.05f);

    LiftFinger();
    EXPECT_EQ(StepEvents(), std::vector<PostType>{PostType::OnEndMove});
    EXPECT_EQ(StepEvents(), std::vector<PostType>{PostType::OnEndMove});  // in every step
    EXPECT_NEAR(glm::length(engine::Vector2(body->velocity().x, body->velocity().z)), 0, 1e-4f);
    EXPECT_TRUE(AnimatorBool("idle"));
    EXPECT_FALSE(AnimatorBool("run"));
}

TEST_F(MovementTest, TheFirstMoveIsAnnouncedOnceAfterHalfASecondAndSurvivesARevive) {
    InitHero();
    Stick(1, 0);
    Wait(0.3f);  // too early
    LiftFinger();
    // The two waits make 0.6 s, so the half second is over before the stick moves again. It runs
    // on while the finger is up.
    Wait(0.3f);
    EXPECT_EQ(Count("start level"), 0);
    Stick(0.05f, -0.04f);  // within the dead zone of the announcement: moves, announces nothing
    EXPECT_EQ(StepEvents(), std::vector<PostType>{PostType::OnMove});
    EXPECT_EQ(Count("start level"), 0);
    Stick(0.2f, 0);
    // Both events come in the same step, with FirstMove ahead of OnMove.
    EXPECT_EQ(StepEvents(), (std::vector<PostType>{PostType::FirstMove, PostType::OnMove}));
    EXPECT_EQ(Count("start level"), 1);
    EXPECT_TRUE(movement->IsFirstMove());
    Wait(0.5f);
    EXPECT_EQ(Count("start level"), 1);

    // Far more than the hero's 100 health, so this kills it. The memory of the first move must
    // outlast the death and the revival, or the level would be started twice.
    hero->TakeDamage(1000);
    manager->RebornPlayer();
    Stick(-1, 0);
    Wait(0.5f);
    EXPECT_EQ(Count("start level"), 1);
}

TEST_F(MovementTest, AStoppedHeroSendsNothingStandsStillAndHidesTheStick) {
    InitHero();
    Stick(1, 0);
    StepEvents();
    hero->StopRun(true);
    // Not even OnEndMove, which a lifted finger sends in each step.
    EXPECT_TRUE(StepEvents().empty());
    EXPECT_NEAR(body->velocity().x, 0, 1e-4f);
    EXPECT_FALSE(joystick->enabled());
    EXPECT_FLOAT_EQ(joystick->Horizontal(), 0);  // released as if the finger were lifted
    hero->StopRun(false);
    Stick(0, 1);
    EXPECT_EQ(StepEvents(), std::vector<PostType>{PostType::OnMove});
    EXPECT_TRUE(joystick->enabled());
}

TEST_F(MovementTest, ABlockedRotationMovesWithoutTurning) {
    InitHero();
    const float heading = Heading();
    hero->SetBlockRotate(true);
    Stick(-1, 0);
    StepEvents();
    EXPECT_NEAR(body->velocity().x, -7.5f, 0.1f);
    EXPECT_FLOAT_EQ(Heading(), heading);
}

TEST_F(MovementTest, AnAxisSwitchTurnsThenMovesOverTheWall) {
    InitHero();
    // After this turn the stick's vertical axis drives world y instead of z. At 7.5 the deflection
    // (0.6, 0.8) becomes x = 4.5 and y = 6.
    movement->SwitchAxis({-90, 0, 0});
    Stick(1, 0);
    EXPECT_TRUE(StepEvents().empty());  // turning: no move
    Wait(0.55f);
    Stick(0.6f, 0.8f);
    EXPECT_EQ(StepEvents(), std::vector<PostType>{PostType::OnMove});
    EXPECT_NEAR(body->velocity().x, 4.5f, 0.1f);
    EXPECT_NEAR(body->velocity().y, 6.0f, 0.3f);  // gravity pulls within the step
    EXPECT_NEAR(engine::Angle(hero->transform().forward(), engine::Vector3(0.6f, 0.8f, 0)), 0, 0.5f);
    Stick(0.04f, 0.04f);  // the wall mode needs a clear deflection to move
    EXPECT_EQ(StepEvents(), std::vector<PostType>{PostType::OnEndMove});
}

TEST_F(MovementTest, SpeedOperationsAndSwimming) {
    InitHero();
    // The argument is added to the current speed and the sum returned, 7.5 + 2.5 = 10; it is not a
    // cap. Swimming likewise adds 2, and takes it off again at the end.
    EXPECT_FLOAT_EQ(movement->SetMaxSpeed(2.5f), 10);
    movement->ResetMoveSpeed();
    EXPECT_FLOAT_EQ(movement->MoveSpeed(), 7.5f);
    movement->OnSwim(true);
    EXPECT_FLOAT_EQ(movement->MoveSpeed(), 9.5f);
    movement->OnSwim(false);
    EXPECT_FLOAT_EQ(movement->MoveSpeed(), 7.5f);
    // This also replaces the speed that a reset goes back to: after 3 and then 1 on top, the reset
    // gives 3 and not 7.5.
    movement->SetMoveSpeed(3);
    movement->SetMaxSpeed(1);
    movement->ResetMoveSpeed();
    EXPECT_FLOAT_EQ(movement->MoveSpeed(), 3);
}

}  // namespace
}  // namespace hero_test
